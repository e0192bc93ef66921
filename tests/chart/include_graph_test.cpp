#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Files of one name (x.h with x.cpp) are one node; an edge runs from a node
// to every chart header one of its files includes.
using Graph = std::map<std::string, std::set<std::string>>;

Graph ReadIncludeGraph(const std::filesystem::path& folder)
{
    const std::regex include(R"(^\s*#\s*include\s+"chart/([A-Za-z0-9_]+)\.h")");
    Graph graph;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".h" && path.extension() != ".cpp")
            continue;
        const std::string node = path.stem().string();
        graph[node];
        std::ifstream in(path);
        std::string line;
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_search(line, match, include) && match[1] != node)
                graph[node].insert(match[1]);
    }
    return graph;
}

// The strongly connected components of more than one node (Tarjan), each
// sorted: every such component is a circle of dependencies.
std::vector<std::vector<std::string>> Circles(const Graph& graph)
{
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> circles;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        index[node] = low[node] = next++;
        stack.push_back(node);
        onStack.insert(node);
        const auto edges = graph.find(node);
        if (edges != graph.end()) {
            for (const std::string& to : edges->second) {
                if (!index.count(to)) {
                    visit(to);
                    low[node] = std::min(low[node], low[to]);
                } else if (onStack.count(to)) {
                    low[node] = std::min(low[node], index[to]);
                }
            }
        }
        if (low[node] != index[node])
            return;
        std::vector<std::string> component;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            component.push_back(member);
        } while (member != node);
        if (component.size() > 1) {
            std::sort(component.begin(), component.end());
            circles.push_back(component);
        }
    };
    for (const auto& [node, edges] : graph)
        if (!index.count(node))
            visit(node);
    return circles;
}

std::string Describe(const std::vector<std::vector<std::string>>& circles)
{
    std::string text;
    for (const auto& circle : circles) {
        text += "circle:";
        for (const std::string& node : circle)
            text += ' ' + node;
        text += '\n';
    }
    return text;
}

TEST(IncludeCircles, AreFoundInASmallGraph)
{
    const Graph graph
        = {{"panel", {"axis", "series"}}, {"axis", {"types"}}, {"series", {"values", "axis"}},
            {"values", {"series"}}, {"title", {"marks"}}, {"marks", {"title"}}, {"types", {}}};
    const std::vector<std::vector<std::string>> expected
        = {{"series", "values"}, {"marks", "title"}};
    std::vector<std::vector<std::string>> found = Circles(graph);
    std::sort(found.begin(), found.end());
    std::vector<std::vector<std::string>> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(found, sortedExpected);
}

TEST(IncludeCircles, NoneInsideTheChartEngine)
{
    const Graph graph = ReadIncludeGraph(R717_CHART_SOURCE_DIR);
    ASSERT_TRUE(graph.count("chart_axis") && graph.count("axis_panel"))
        << "chart sources not found";
    const auto circles = Circles(graph);
    EXPECT_TRUE(circles.empty()) << Describe(circles);
}

} // namespace
