#pragma once

// Told by a part (a value list, a title, a pen holder) that one of its
// properties changed, so that the chart can be repainted. Series and axes
// implement it and pass the word on to the chart they are on; a part holds
// its notifier without owning it and knows nothing else of it.
class TChangeNotifier {
public:
    virtual void Changed() = 0;

protected:
    ~TChangeNotifier() = default;
};
