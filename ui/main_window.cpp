#include "ui/main_window.h"

#include "ui/application.h"
#include "ui/number_edit.h"
#include "ui/window_fonts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

namespace {

// Design sizes at 96 dpi. The client area below the menu bar is
// 1087 x 646 = (329 + 758) x (616 + 30).
constexpr QSize kDesignClientSize(1087, 646);
constexpr int kPanel1Width = 329;
constexpr int kPanel2Height = 30;
// The outer size never goes below this, although the design is 1095 wide.
constexpr QSize kDesignOuterSize(1095, 700);
constexpr int kMinimumOuterWidth = 1100;
constexpr int kMinimumOuterHeight = 700;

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
    setWindowTitle(ApplicationTitle());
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

void TForm1::FormCreate()
{
    Diagramm();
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
}

void TForm1::ConnectInputFields()
{
    Edit1->SetKeyHook([this](QChar& key) { Edit1KeyPress(key); });
    Edit2->SetKeyHook([this](QChar& key) { Edit2KeyPress(key); });
    Edit7->SetKeyHook([this](QChar& key) { Edit7KeyPress(key); });
    Edit8->SetKeyHook([this](QChar& key) { Edit8KeyPress(key); });
    // textChanged follows every change of the text, typed or written by the
    // program, and stays silent for a write of the same text. The handlers
    // run guarded inside the signal: an error that unwound through the line
    // edit's own code, built without exception cleanups, would leave its
    // temporaries and its state behind.
    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); };
    };
    connect(Edit1, &QLineEdit::textChanged, this, guarded(&TForm1::Edit1Change));
    connect(Edit2, &QLineEdit::textChanged, this, guarded(&TForm1::Edit2Change));
    connect(Edit7, &QLineEdit::textChanged, this, guarded(&TForm1::Edit7Change));
    connect(Edit8, &QLineEdit::textChanged, this, guarded(&TForm1::Edit8Change));
}

// Panel1 before Panel2 before the chart; the saturation group before the
// vapour group, the read-only outputs included.
void TForm1::SetTabOrder()
{
    QWidget* const order[] = {Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,
                              Edit14, Edit15, Edit16, Edit17, Edit7,  Edit8,
                              Edit9,  Edit10, Edit11, Edit12, Edit13, Memo1,
                              CheckBox1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Docking: Panel2 along the whole bottom, Panel1 on the left above it, the
// chart in the rest; the hint bar fills Panel2 inside its 1-px bevel.
void TForm1::DockControls()
{
    const QSize client = centralWidget()->size();
    const int upperHeight = std::max(0, client.height() - kPanel2Height);
    Panel2->setGeometry(0, upperHeight, client.width(), kPanel2Height);
    Panel1->setGeometry(0, 0, kPanel1Width, upperHeight);
    Chart1->setGeometry(kPanel1Width, 0, std::max(0, client.width() - kPanel1Width), upperHeight);
    Memo1->setGeometry(Panel2->rect().adjusted(1, 1, -1, -1));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        DockControls();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    KeepStartSize();
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    KeepStartSize();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
    KeepStartSize();
}

// The window opens at its design outer size, which the minimum-size rule
// raises to 1100 x 700, once the frame around it is known: when it is first
// shown, and again if a window manager puts its frame around it later while
// the size is still the start size.
void TForm1::KeepStartSize()
{
    if (!startSizePending_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame == startFrame_)
        return;
    if (startSize_.isValid() && size() != startSize_) {
        startSizePending_ = false;
        return;
    }
    startFrame_ = frame;
    resize(kDesignOuterSize - frame);
    FormResize();
    startSize_ = size();
    CentreOnScreen();
}

// The outer size (frame included) is kept at 1100 x 700 or more; the width is
// corrected first. Each correction carries the previous one, because a shown
// window may report its new size only later.
void TForm1::FormResize()
{
    const QSize frameExtra = frameGeometry().size() - size();
    QSize target = size();
    if (frameGeometry().width() < kMinimumOuterWidth) {
        target.setWidth(kMinimumOuterWidth - frameExtra.width());
        resize(target);
    }
    if (frameGeometry().height() < kMinimumOuterHeight) {
        target.setHeight(kMinimumOuterHeight - frameExtra.height());
        resize(target);
    }
}

void TForm1::CentreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
}
