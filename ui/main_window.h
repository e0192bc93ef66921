#pragma once
#include "diagram/series_set.h"
#include "thermo/property_model.h"
#include "ui/save_image.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class ChartReadout;
class CycleSeries;
class CycleWindow;
class PropertyLineSeries;
class HintBar;
struct ChartPoint;
class NumberEdit;
class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class TAbout;
class TForm2;

// The main window, Form1: the left panel with the saturation group and the
// superheated vapour group of numeric fields, the pressure-enthalpy chart
// filling the rest, and the one-line hint bar along the bottom. The chart's
// 26 series are members of the window under their own names (bubble, dew_1,
// ..., Series9), inherited from DiagramSeriesSet.
class TForm1 : public QMainWindow, public DiagramSeriesSet {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, owned by the window for its whole life; each carries its
    // name as objectName.
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    NumberEdit* Edit1 = nullptr; // saturation pressure input, bar absolute
    NumberEdit* Edit2 = nullptr; // saturation temperature input, degC
    NumberEdit* Edit3 = nullptr;
    NumberEdit* Edit4 = nullptr;
    NumberEdit* Edit5 = nullptr;
    NumberEdit* Edit6 = nullptr;
    NumberEdit* Edit7 = nullptr; // vapour pressure input, bar absolute
    NumberEdit* Edit8 = nullptr; // vapour temperature input, degC
    NumberEdit* Edit9 = nullptr;
    NumberEdit* Edit10 = nullptr;
    NumberEdit* Edit11 = nullptr;
    NumberEdit* Edit12 = nullptr;
    NumberEdit* Edit13 = nullptr;
    NumberEdit* Edit14 = nullptr;
    NumberEdit* Edit15 = nullptr;
    NumberEdit* Edit16 = nullptr;
    NumberEdit* Edit17 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    TChart* Chart1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

    // The menu bar: "Файл" (N1) and "Справка" (N2) with their items and
    // separators.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* N1 = nullptr;
    QAction* N6 = nullptr;          // "Экспорт изображения"
    QAction* SaveImage1 = nullptr;  // "Сохранить изображение...", Ctrl+S
    QAction* Print1 = nullptr;      // "Печать...", Ctrl+P
    QAction* CopyValues1 = nullptr; // "Копировать значения", Ctrl+Shift+C
    QAction* N7 = nullptr;          // separator
    QAction* N8 = nullptr;          // "Закрыть"
    QMenu* N2 = nullptr;
    QAction* About1 = nullptr; // "По данным..."
    QAction* N4 = nullptr;     // separator
    QAction* About2 = nullptr; // "About..."
    QAction* N5 = nullptr;     // separator, never shown at the end of the menu
    // "Модель" (Model1): the classic correlations or the reference
    // equations, one of the two checked.
    QMenu* Model1 = nullptr;
    QAction* ClassicModel1 = nullptr;
    QAction* ReferenceModel1 = nullptr;
    // "Вид" (View1): the lines of constant entropy, volume and quality.
    QMenu* View1 = nullptr;
    QAction* Isentropes1 = nullptr;
    QAction* Isochores1 = nullptr;
    QAction* QualityLines1 = nullptr;
    // "Расчёт" (Calculation1): the refrigeration cycle, in the non-modal
    // CycleWindow1, made when first opened.
    QMenu* Calculation1 = nullptr;
    QAction* Cycle1 = nullptr;
    CycleWindow* CycleWindow1 = nullptr;
    // "Язык / Language" (Language1): Russian or English, one of the two
    // checked.
    QMenu* Language1 = nullptr;
    QAction* Russian1 = nullptr;
    QAction* English1 = nullptr;
    // The chart's context menu, with its one item N3 "Экспорт изображения".
    QMenu* PopupMenu1 = nullptr;
    QAction* N3 = nullptr;
    // The crosshair and the state box over the chart.
    ChartReadout* ChartReadout1 = nullptr;
    // Tracks the hint of the control under the mouse pointer.
    HintBar* ApplicationEvents1 = nullptr;

    // The information windows that the "Справка" commands show; they are
    // created after this window and outlive its use of them.
    void SetInformationWindows(TForm2& form2, TAbout& about);

    // The property model that the commands, the ranges and the diagram use.
    thermo::ModelKind ActiveModel() const { return model_; }
    // Makes kind the active model, remembers it, and computes the diagram
    // and whatever the inputs hold on it.
    void SetActiveModel(thermo::ModelKind kind);

    // Menu commands; N6Click and N3Click both export the chart's image.
    void N6Click();
    void N3Click();
    void N8Click();
    // Copies the labels, values and units of both groups to the clipboard as
    // a table (copy_values.cpp).
    void CopyValues1Click();
    // Saves the chart as a PNG, SVG or PDF file (save_image_command.cpp).
    void SaveImage1Click();
    // Shows the print preview of the chart on a landscape page
    // (print_chart.cpp).
    void Print1Click();
    // Asks for the image file's name and type; the file dialog unless set.
    // Tests answer it in place of the user.
    std::function<ImageFileChoice()> AskImageFile;
    void About1Click();
    void About2Click();
    void Cycle1Click();
    // Switches the pressure axis between logarithmic (checked) and linear.
    void CheckBox1Click();
    // Writes the application's current hint into the hint bar Memo1.
    void ApplicationEvents1Hint();

    // Key filters of the four input fields: Key is the typed character, to be
    // replaced, or discarded by setting it to the null character.
    void Edit1KeyPress(QChar& Key);
    void Edit2KeyPress(QChar& Key);
    void Edit7KeyPress(QChar& Key);
    void Edit8KeyPress(QChar& Key);

    // Change handling of the four input fields, run after every change of
    // their text, typed or written by the program.
    void Edit1Change();
    void Edit2Change();
    void Edit7Change();
    void Edit8Change();

    // The commands without a visible control, run from code only.
    void Diagramm();
    void Calc_Bubble();
    void Clear_sat();
    void Calc_Vapor();
    void Clear_vap();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    void KeepStartSize();
    void JudgeVaporPressure(double pmin, double pmax);
    void JudgeVaporTemperature(double tmin, double tmax);
    void Calc_BubbleReference();
    void Calc_VaporReference();
    void CreateModelMenu();
    void CreateViewMenu();
    void CreateCalculationMenu();
    void CreateLanguageMenu();
    void ShowLanguageChoice();
    void ShowPropertyLines();
    void CreateChartReadout();
    void ChartPointPicked(const ChartPoint& point);
    void RecomputeInputs();

    void CreatePanels(QWidget* client);
    void CreateGroups();
    void CreateChart(QWidget* client);
    void ConnectInputFields();
    void SetTabOrder();
    void DockControls();
    void CentreOnScreen();
    void CreateMenus();
    void CreateMainMenu();
    void CreatePopupMenu();
    void ExportChartImage();
    ImageFileChoice AskImageFileByDialog();
    void TrackHints();

    thermo::ModelKind model_ = thermo::ModelKind::Classic;
    std::unique_ptr<PropertyLineSeries> propertyLines_;
    std::unique_ptr<CycleSeries> cycleSeries_;
    // The saturation input the user last entered, whose partner the
    // program wrote; null before the first entry.
    NumberEdit* saturationInput_ = nullptr;
    TForm2* form2_ = nullptr;
    TAbout* about_ = nullptr;
    // The frame the start size was set for, and the size it gave; the start
    // size is kept until the user resizes the window.
    bool startSizePending_ = true;
    QSize startFrame_;
    QSize startSize_;
    // The last image file saved, where the save dialog starts.
    QString lastImageFile_;
};
