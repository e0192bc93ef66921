#include "ui/main_window.h"

#include "ui/application.h"
#include "ui/cycle_series.h"
#include "ui/number_edit.h"
#include "ui/property_line_series.h"
#include "ui/window_fonts.h"

#include <QCheckBox>
#include <QFrame>
#include <QPlainTextEdit>

namespace {

// Design sizes at 96 dpi. The client area below the menu bar is
// 1087 x 646 = (329 + 758) x (616 + 30).
constexpr QSize kDesignClientSize(1087, 646);

QFrame* NewRaisedPanel(const QString& name, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    SetTranslatedText(*this, TextSlot::WindowTitle, ApplicationTitleText());
    setFont(WindowFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);
    CreatePanels(client);
    CreateGroups();
    CreateChart(client);
    ConnectInputFields();
    SetTabOrder();
    CreateMenus();
    TrackHints();
    client->installEventFilter(this);

    // The design client area lies below the menu bar, whose height is added
    // to the window's; the frame is unknown until the window is shown.
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(kDesignClientSize + QSize(0, menuHeight));
    FormResize();
    CentreOnScreen();
    // Creation runs outside the event loop, so its handler is guarded here
    // as notify() guards every other one.
    RunHandler([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    Diagramm();
    ShowPropertyLines();
}

void TForm1::CreatePanels(QWidget* client)
{
    Panel1 = NewRaisedPanel(QStringLiteral("Panel1"), client);
    Panel2 = NewRaisedPanel(QStringLiteral("Panel2"), client);

    Memo1 = new QPlainTextEdit(Panel2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFont(WindowFont(13, QFont::Bold));
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
}

void TForm1::CreateChart(QWidget* client)
{
    Chart1 = new TChart(client);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    static_cast<DiagramSeriesSet&>(*this) = ConfigureDiagramChart(*Chart1);

    CheckBox1 = new QCheckBox(QStringLiteral("Ln"), Chart1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(24, 16, 49, 17);
    CheckBox1->setFont(WindowFont(13, QFont::Bold));
    CheckBox1->setChecked(true);
    CreateChartReadout();
}

// Panel1 before Panel2 before the chart; the saturation group before the
// vapour group, the read-only outputs included.
void TForm1::SetTabOrder()
{
    QWidget* const order[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit14, Edit15, Edit16,
        Edit17, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Memo1, CheckBox1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}
