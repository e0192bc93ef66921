// Random typing and pasting into the four input fields of the real window,
// from fixed seeds and for a fixed number of steps. After every step:
// - the step returned (a watchdog thread ends the run if one does not);
// - each group's outputs are all empty or all filled, and filled only while
//   the group's inputs are accepted;
// - no field shows "nan" or "inf";
// - the colours of the four inputs and the error boxes are those that the
//   range rules give, computed here from the model's saturation functions and
//   an independent reading of the number grammar (reference_number.h): a red
//   field holds an entry outside its range, and an error box names a text
//   that the grammar rejects.
// One exception is the program's own rule: a vapour input whose change stops
// at its partner's unreadable text keeps its old colour, so it may hold an
// entry that was never judged, and a later computation may meet the model
// outside its range; one model error is then allowed, never a partly filled
// group.
#include "form_under_test.h"
#include "reference_number.h"

#include "model/saturation.h"
#include "ui/application.h"
#include "ui/decimal_separator.h"

#include <QClipboard>
#include <QGuiApplication>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Admissible ranges, bar and degC.
constexpr double kMinPressure = 0.5;
constexpr double kMaxPressure = 100;
constexpr double kMinTemperature = -46.51;
constexpr double kMaxSatTemperature = 124.95;
constexpr double kMaxVapTemperature = 226.85;
constexpr double kPascalPerBar = 100000;
constexpr double kKelvinOffset = 273.15;

constexpr std::array kInputs {1, 2, 7, 8};
using form_test::kSaturationOutputs;
using form_test::kVaporOutputs;

// Ends the process with a message when one step has not returned after this
// long: a hang fails the run instead of holding CI until its timeout.
constexpr std::chrono::seconds kStepPatience {60};

class Watchdog {
public:
    Watchdog()
        : thread_([this] { Watch(); })
    { }

    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void Step(const QString& what)
    {
        const std::lock_guard lock(mutex_);
        ++step_;
        what_ = what.toStdString();
    }

private:
    void Watch()
    {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            const unsigned long long seen = step_;
            if (wake_.wait_for(lock, kStepPatience, [&] { return stop_ || step_ != seen; }))
                continue;
            std::fprintf(stderr, "FAIL: step %llu did not return within %lld s: %s\n", step_,
                static_cast<long long>(kStepPatience.count()), what_.c_str());
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    unsigned long long step_ = 0;
    std::string what_;
    bool stop_ = false;
    std::thread thread_;
};

QString ParseError(const QString& text)
{
    return u'\'' + text + u"' is not a valid floating point value."_s;
}

QString Printable(const QString& text)
{
    QString shown = text.left(60);
    for (QChar& c : shown)
        if (c < u' ')
            c = u'?';
    return text.size() > 60 ? shown + u"...(%1 characters)"_s.arg(text.size()) : shown;
}

// The window's state as the checks read it.
struct Snapshot {
    std::array<QString, 18> text;
    std::array<bool, 18> red {};
    int errors = 0;
};

// What the change handling of one input must leave behind.
struct Expected {
    QStringList errors;
    bool red = false;
    // The handler stopped at a model error while bounding the field by its
    // partner: the changed field keeps its colour, its new text is not judged.
    bool keptColour = false;
    // The group's command runs on accepted inputs.
    bool computes = false;
};

bool IsUnfinishedTemperature(const QString& text)
{
    return text.isEmpty() || text == u"-" || text == QString(DecimalSeparator());
}

// Random texts, keys and pastes.
class Typist {
public:
    explicit Typist(std::uint64_t seed)
        : random_(seed)
    { }

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    QChar Character()
    {
        static const QString alphabet
            = u"0123456789012345678901234567890123456789,.,.--+eE a\u0431 "_s;
        return alphabet[Below(int(alphabet.size()))];
    }

    QString Text(int length)
    {
        QString text;
        for (int i = 0; i < length; ++i)
            text += Below(20) == 0 ? QChar(char16_t(1 + Below(31))) : Character();
        return text;
    }

    // A number as a user might paste it: a sign, up to three digits, a
    // fraction, sometimes an exponent.
    QString Number()
    {
        QString text = Below(4) == 0 ? u"-"_s : QString();
        for (int i = Below(4); i > 0; --i)
            text += QChar(u'0' + Below(10));
        if (Below(2))
            text += DecimalSeparator() + QString::number(Below(100));
        if (Below(8) == 0)
            text += u'e' + QString::number(Below(41) - 20);
        return text;
    }

    QString Special()
    {
        const QString separator(DecimalSeparator());
        const QString other = separator == u"," ? u"."_s : u","_s;
        const QString specials[] = {u"1e999"_s, u"1e-999"_s, u"+"_s, u" 5 "_s, separator, other,
            u"-"_s, u"-"_s + separator, u"100"_s, u"0"_s + separator + u"5"_s,
            u"124"_s + separator + u"95"_s, u"-46"_s + separator + u"51"_s,
            u"226"_s + separator + u"85"_s, u"1"_s + other + u"5"_s, u"nan"_s, u"inf"_s, u"-0"_s,
            u"1e2"_s, u"20"_s, u"1"_s};
        return specials[Below(int(std::size(specials)))];
    }

    QString LongText()
    {
        return Below(2) ? QString(200 + Below(3000), QChar(u'0' + Below(10)))
                        : Text(200 + Below(3000));
    }

private:
    std::mt19937_64 random_;
};

} // namespace

class TstRandomInput : public QObject {
    Q_OBJECT

private slots:
    void randomSequences_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("steps");
        QTest::newRow("seed 1") << quint64(0x717001) << 1500;
        QTest::newRow("seed 2") << quint64(0x717002) << 1500;
        QTest::newRow("seed 3") << quint64(0x717003) << 1500;
        QTest::newRow("seed 4") << quint64(0x717004) << 1500;
    }

    void randomSequences()
    {
        QFETCH(quint64, seed);
        QFETCH(int, steps);
        FormUnderTest under;
        QVERIFY(under.WaitUntilActive());
        under_ = &under;
        stale_ = {};
        tally_ = {};
        Typist typist(seed);
        Watchdog watchdog;
        for (int step = 0; step < steps; ++step) {
            const int field = kInputs[std::size_t(typist.Below(int(kInputs.size())))];
            const Snapshot before = Take();
            const QString action = Act(typist, field,
                [&](const QString& what) { watchdog.Step(Describe(step, field, what, before)); });
            watchdog.Step(u"step %1: painting"_s.arg(step));
            QCoreApplication::processEvents();
            watchdog.Step(u"step %1: checks"_s.arg(step));
            const Snapshot after = Take();
            if (!CheckStep(field, before, after))
                QFAIL(qPrintable(Describe(step, field, action, before) + u" -> \""_s
                    + Printable(after.text[std::size_t(field)]) + u"\": "_s + problem_));
            Count(before, after, field);
        }
        under_ = nullptr;
        // What the sequence went through, so that a change of the generator
        // that stops reaching a case shows.
        qInfo("%d changes, %d error boxes (%d from the model), %d red verdicts, %d computations, "
              "%d kept colours",
            tally_.changes, tally_.errors, tally_.modelErrors, tally_.red, tally_.computed,
            tally_.kept);
        QVERIFY(tally_.errors > 0 && tally_.red > 0 && tally_.computed > 0);
    }

private:
    NumberEdit& Field(int number) const { return under_->Field(number); }

    // "step 12: paste "5" into Edit7; Edit1 "", Edit2 "", Edit7 "9" red, Edit8 "20"".
    static QString Describe(int step, int field, const QString& action, const Snapshot& s)
    {
        QString inputs;
        for (const int i : kInputs)
            inputs += u", Edit%1 \"%2\"%3"_s.arg(i).arg(
                Printable(s.text[std::size_t(i)]), s.red[std::size_t(i)] ? u" red"_s : QString());
        return u"step %1: %2 into Edit%3"_s.arg(step).arg(action).arg(field) + inputs;
    }

    Snapshot Take() const
    {
        Snapshot s;
        for (int i = 1; i <= 17; ++i) {
            s.text[std::size_t(i)] = Field(i).text();
            s.red[std::size_t(i)] = Field(i).IsRed();
        }
        s.errors = int(under_->errors.size());
        return s;
    }

    // One random action on the field, with the focus; announces it before
    // it starts and returns its description. Mostly typed keys and pasted
    // numbers, which move the fields through their ranges; sometimes pasted
    // garbage, special texts and long pastes; now and then the field is
    // emptied, so that a rejected text does not hold the group for long.
    template <typename Announce> QString Act(Typist& typist, int field, const Announce& announce)
    {
        NumberEdit& edit = Field(field);
        edit.setFocus();
        const int kind = typist.Below(100);
        if (kind < 48) {
            const QChar c = typist.Character();
            const QString what = u"key '"_s + c + u'\'';
            announce(what);
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            return what;
        }
        if (kind < 60)
            return ControlKey(typist, edit, announce);
        if (kind < 66) {
            announce(u"select all, Backspace"_s);
            QTest::keySequence(&edit, QKeySequence::SelectAll);
            QTest::keyClick(&edit, Qt::Key_Backspace);
            return u"select all, Backspace"_s;
        }
        QString paste;
        if (kind < 80)
            paste = typist.Number();
        else if (kind < 88)
            paste = typist.Text(typist.Below(12));
        else if (kind < 96)
            paste = typist.Special();
        else
            paste = typist.LongText();
        const bool replace = typist.Below(2) == 0;
        const QString what
            = (replace ? u"paste over all \""_s : u"paste \""_s) + Printable(paste) + u'"';
        announce(what);
        if (replace)
            edit.selectAll();
        QGuiApplication::clipboard()->setText(paste);
        QTest::keySequence(&edit, QKeySequence::Paste);
        return what;
    }

    template <typename Announce>
    QString ControlKey(Typist& typist, NumberEdit& edit, const Announce& announce)
    {
        struct Key {
            const char* name;
            QKeySequence keys;
        };
        static const Key keys[] = {
            {"Backspace", QKeySequence(Qt::Key_Backspace)},
            {"Delete", QKeySequence(Qt::Key_Delete)},
            {"Home", QKeySequence(Qt::Key_Home)},
            {"End", QKeySequence(Qt::Key_End)},
            {"Left", QKeySequence(Qt::Key_Left)},
            {"Shift+Home", QKeySequence(Qt::SHIFT | Qt::Key_Home)},
            {"Shift+Left", QKeySequence(Qt::SHIFT | Qt::Key_Left)},
            {"Return", QKeySequence(Qt::Key_Return)},
            {"Escape", QKeySequence(Qt::Key_Escape)},
            {"Ctrl+A", QKeySequence(QKeySequence::SelectAll)},
            {"Ctrl+Z", QKeySequence(QKeySequence::Undo)},
            {"Ctrl+Shift+Z", QKeySequence(QKeySequence::Redo)},
            {"Ctrl+X", QKeySequence(QKeySequence::Cut)},
            {"Ctrl+V", QKeySequence(QKeySequence::Paste)},
            {"Ctrl+B", QKeySequence(Qt::CTRL | Qt::Key_B)},
            {"Ctrl+Backspace", QKeySequence(Qt::CTRL | Qt::Key_Backspace)},
        };
        const Key& key = keys[typist.Below(int(std::size(keys)))];
        const QString what = QString::fromLatin1(key.name);
        announce(what);
        QTest::keySequence(&edit, key.keys);
        return what;
    }

    // The checks of one step; false with problem_ set on the first failure.
    bool CheckStep(int field, const Snapshot& before, const Snapshot& after)
    {
        const QStringList errors = under_->errors.mid(before.errors);
        if (!CheckNoNonNumbers(after) || !CheckOutputsWhole(after))
            return false;
        // Pasting a text over the same text selected is a change for the
        // field, which then runs its handler again; any other step that
        // leaves the text alone runs nothing.
        if (after.text[std::size_t(field)] == before.text[std::size_t(field)] && errors.isEmpty()
            && Same(before, after))
            return true;
        return field <= 2 ? CheckSaturation(field, after, errors)
                          : CheckVapor(field, before, after, errors);
    }

    bool Fail(const QString& problem)
    {
        problem_ = problem;
        return false;
    }

    bool CheckNoNonNumbers(const Snapshot& s)
    {
        for (int i = 3; i <= 17; ++i) {
            if (i == 7 || i == 8)
                continue;
            const QString& text = s.text[std::size_t(i)];
            if (text.contains(u"nan"_s, Qt::CaseInsensitive)
                || text.contains(u"inf"_s, Qt::CaseInsensitive))
                return Fail(u"Edit%1 shows \"%2\""_s.arg(i).arg(text));
        }
        return true;
    }

    static int Filled(const Snapshot& s, std::span<const int> outputs)
    {
        int filled = 0;
        for (const int i : outputs)
            filled += !s.text[std::size_t(i)].isEmpty();
        return filled;
    }

    bool CheckOutputsWhole(const Snapshot& s)
    {
        const int saturation = Filled(s, kSaturationOutputs);
        if (saturation != 0 && saturation != int(std::size(kSaturationOutputs)))
            return Fail(u"%1 of the 8 saturation outputs are filled"_s.arg(saturation));
        const int vapor = Filled(s, kVaporOutputs);
        if (vapor != 0 && vapor != int(std::size(kVaporOutputs)))
            return Fail(u"%1 of the 5 vapour outputs are filled"_s.arg(vapor));
        if (vapor != 0 && (s.text[7].isEmpty() || s.red[7] || s.text[8].isEmpty() || s.red[8]))
            return Fail(u"vapour outputs filled while an input is empty or red"_s);
        return true;
    }

    static bool Same(const Snapshot& before, const Snapshot& after)
    {
        return before.text == after.text && before.red == after.red;
    }

    // The saturation inputs are alternatives with fixed ranges; the changed
    // one has the focus, so its partner is emptied and, when the command
    // runs, written with the partner value.
    bool CheckSaturation(int field, const Snapshot& after, const QStringList& errors)
    {
        const int partner = field == 1 ? 2 : 1;
        const QString& text = after.text[std::size_t(field)];
        Expected expected;
        if (!(field == 2 ? IsUnfinishedTemperature(text) : text.isEmpty())) {
            if (const std::optional<double> value = ReferenceNumber(text, DecimalSeparator())) {
                expected.red = OutsideSaturationRange(field, *value);
                expected.computes = !expected.red;
            } else {
                expected.errors << ParseError(text);
            }
        }
        if (errors != expected.errors)
            return Fail(u"error boxes [%1], expected [%2]"_s.arg(
                errors.join(u" | "_s), expected.errors.join(u" | "_s)));
        if (after.red[std::size_t(field)] != expected.red)
            return Fail(expected.red ? u"not red"_s : u"red"_s);
        const QString& written = after.text[std::size_t(partner)];
        if (!expected.computes) {
            if (!written.isEmpty() || after.red[std::size_t(partner)]
                || Filled(after, kSaturationOutputs) != 0)
                return Fail(u"the partner or the outputs were not emptied"_s);
            return true;
        }
        const std::optional<double> value = ReferenceNumber(written, DecimalSeparator());
        if (!value)
            return Fail(u"Edit%1 received \"%2\""_s.arg(partner).arg(written));
        if (after.red[std::size_t(partner)] != OutsideSaturationRange(partner, *value))
            return Fail(u"Edit%1 holds \"%2\" in the wrong colour"_s.arg(partner).arg(written));
        if (Filled(after, kSaturationOutputs) == 0)
            return Fail(u"the saturation outputs are empty"_s);
        return true;
    }

    static bool OutsideSaturationRange(int field, double value)
    {
        return field == 1 ? value > kMaxPressure || value < kMinPressure
                          : value > kMaxSatTemperature || value < kMinTemperature;
    }

    // The vapour inputs bound each other through the saturation line.
    bool CheckVapor(
        int field, const Snapshot& before, const Snapshot& after, const QStringList& errors)
    {
        const int partner = field == 7 ? 8 : 7;
        const Expected expected
            = field == 7 ? ExpectVaporPressure(after) : ExpectVaporTemperature(after);
        // A partner whose text was never judged (its own last change stopped
        // at a model error) may hold a value outside its range, and the
        // command may then meet the model outside its range: one model
        // error, and never a partly filled group.
        const bool stale = stale_[std::size_t(partner)];
        const bool modelError = stale && expected.computes && expected.errors.isEmpty()
            && errors.size() == 1 && !errors.front().startsWith(u'\'');
        if (errors != expected.errors && !modelError)
            return Fail(u"error boxes [%1], expected [%2]"_s.arg(
                errors.join(u" | "_s), expected.errors.join(u" | "_s)));
        stale_[std::size_t(field)] = expected.keptColour;
        const bool red = expected.keptColour ? before.red[std::size_t(field)] : expected.red;
        if (after.red[std::size_t(field)] != red)
            return Fail(red ? u"not red"_s : u"red"_s);
        if (after.red[std::size_t(partner)] != before.red[std::size_t(partner)])
            return Fail(u"the partner changed its colour"_s);
        const bool computes = expected.computes && !after.text[std::size_t(partner)].isEmpty()
            && !after.red[std::size_t(partner)];
        if ((Filled(after, kVaporOutputs) != 0) != computes && !stale)
            return Fail(
                computes ? u"the vapour outputs are empty"_s : u"the vapour outputs are filled"_s);
        return true;
    }

    // Edit7: at most the saturation pressure of an accepted temperature
    // within the saturation range (ends included, as the program bounds
    // them), at least 0.5 bar.
    Expected ExpectVaporPressure(const Snapshot& s)
    {
        Expected e;
        double pmax = kMaxPressure;
        QStringList partnerError;
        if (!s.text[8].isEmpty() && !s.red[8]) {
            const std::optional<double> t = ReferenceNumber(s.text[8], DecimalSeparator());
            if (!t)
                partnerError << ParseError(s.text[8]);
            else if (*t >= kMinTemperature && *t <= kMaxSatTemperature)
                pmax = SaturationPressure(*t + kKelvinOffset) / kPascalPerBar;
        }
        JudgeOwn(e, s.text[7], s.text[7].isEmpty(),
            [&](double p) { return p > pmax || p < kMinPressure; });
        return WithPartnerError(e, partnerError);
    }

    // Edit8: at least the saturation temperature of an accepted pressure, at
    // most 226.85 degC.
    Expected ExpectVaporTemperature(const Snapshot& s)
    {
        Expected e;
        double tmin = kMinTemperature;
        QStringList partnerError;
        if (!s.text[7].isEmpty() && !s.red[7]) {
            const std::optional<double> p = ReferenceNumber(s.text[7], DecimalSeparator());
            if (!p) {
                partnerError << ParseError(s.text[7]);
            } else {
                try {
                    tmin = SaturationTemperature(*p * kPascalPerBar) - kKelvinOffset;
                } catch (const std::exception& error) {
                    e.errors << ErrorBoxText(QString::fromUtf8(error.what()));
                    e.keptColour = true;
                    return e;
                }
            }
        }
        JudgeOwn(e, s.text[8], IsUnfinishedTemperature(s.text[8]),
            [&](double t) { return t > kMaxVapTemperature || t < tmin; });
        return WithPartnerError(e, partnerError);
    }

    // A vapour field's own range check, which runs whether or not its
    // partner could be read: red outside the range, computing inside it.
    template <typename Outside>
    static void JudgeOwn(Expected& e, const QString& text, bool unread, Outside outside)
    {
        if (unread)
            return;
        const std::optional<double> value = ReferenceNumber(text, DecimalSeparator());
        if (!value) {
            e.errors << ParseError(text);
            return;
        }
        e.red = outside(*value);
        e.computes = !e.red;
    }

    // An unreadable partner is the one report, and the command then computes
    // nothing.
    static Expected WithPartnerError(Expected e, const QStringList& partnerError)
    {
        if (partnerError.isEmpty())
            return e;
        e.errors = partnerError;
        e.computes = false;
        return e;
    }

    void Count(const Snapshot& before, const Snapshot& after, int field)
    {
        if (after.text[std::size_t(field)] == before.text[std::size_t(field)])
            return;
        ++tally_.changes;
        tally_.errors += after.errors - before.errors;
        for (int i = before.errors; i < after.errors; ++i)
            tally_.modelErrors += !under_->errors[i].startsWith(u'\'');
        tally_.red += after.red[std::size_t(field)];
        const bool saturation = field <= 2;
        tally_.computed += !after.text[saturation ? 3 : 9].isEmpty();
        tally_.kept += !saturation && stale_[std::size_t(field)];
    }

    struct Tally {
        int changes = 0, errors = 0, modelErrors = 0, red = 0, computed = 0, kept = 0;
    };

    FormUnderTest* under_ = nullptr;
    Tally tally_;
    QString problem_;
    // Per vapour input: its last change stopped at the partner's text, so its
    // own text was never judged and may lie outside its range while white.
    std::array<bool, 9> stale_ {};
};

QTEST_MAIN_WRAPPER(TstRandomInput, QTEST_QAPP_SETUP(TApplication))
#include "tst_random_input.moc"
