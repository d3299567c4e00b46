/*
 * Builds the calculation parameter tabs from the static table in designedPages. Each page becomes
 * a tab, each line a horizontal row (inside a group frame when the line names one), and each
 * control a widget with its designed object name. Check boxes and radio buttons are tied to bool
 * fields of TBerechnungsParameter looked up by name, and up-downs to its named up-down models.
 * Every built check, radio and up-down is kept so showModel can push the model's values back into
 * them. coupleLimits must run after all pages exist because it finds up-downs by object name.
 */
#include "numora/generator/ui/ParameterTabs.h"

#include "numora/generator/ui/CaptionGaps.h"
#include "numora/generator/ui/UpDownSpinBox.h"
#include "numora/generator/ui/LinkLabel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace numora {

// Selects which builder buildControl uses for a table entry.
enum class Kind {
    Check,
    Radio,
    UpDown,
    GapUpDown, // sits over a gap of the line's check box caption
    Label,
    ChartButton, // a small arrow button that shows a statistic's chart
    ChartLink,   // an underlined caption that shows a statistic's chart
};

// `gap` is read only for GapUpDown and `hint` becomes the tooltip. For an up-down, `caption` is
// its suffix.
struct ParameterTabs::Control {
    Kind kind;
    const char* name;
    const char* caption = "";
    int gap = 0;
    const char* hint = "";
};

// `groupName` identifies a frame; `group` is its visible caption.
struct ParameterTabs::Line {
    std::vector<Control> controls;
    const char* group = nullptr; // lines of one group share a frame with this caption
    const char* groupName = "";
};

// `title` is the tab text and `name` the page's object name.
struct ParameterTabs::Page {
    const char* title;
    const char* name;
    std::vector<Line> lines;
};

namespace {

// The leading blank makes a value read as, for example, "10 %".
const char* const kPercent = " %";
const char* const kFrequencyHint = "Verteilung der gezogenen Zahlen";

} // namespace

ParameterTabs::ParameterTabs(TBerechnungsParameter& parameters, QWidget* parent)
    : QTabWidget(parent), parameters_(parameters) {
    setObjectName("PageControl2");
    for (const Page& page : designedPages())
        addTab(buildPage(page), QString::fromUtf8(page.title));
    coupleLimits();
    showModel();
}

QWidget* ParameterTabs::buildPage(const Page& page) {
    auto* widget = new QWidget;
    widget->setObjectName(page.name);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    // Carries over from line to line, so consecutive lines can share a frame.
    QGroupBox* group = nullptr;
    for (const Line& line : page.lines) {
        // Only a change of groupName opens a new frame. For example, the three RadioGroup1 lines
        // on the n° CHANCE page land in one frame captioned "n° CHANCE".
        if (line.group && (!group || group->objectName() != line.groupName)) {
            group = new QGroupBox(QString::fromUtf8(line.group), widget);
            group->setObjectName(line.groupName);
            // A layout constructed with the group as parent installs itself, and group->layout()
            // returns it below.
            new QVBoxLayout(group);
            layout->addWidget(group);
        }
        // layout() returns a QLayout, while buildLine needs the box layout's addLayout.
        buildLine(line, line.group ? static_cast<QBoxLayout*>(group->layout()) : layout);
    }
    layout->addStretch(1);
    return widget;
}

void ParameterTabs::buildLine(const Line& line, QBoxLayout* into) {
    auto* row = new QHBoxLayout;
    // The most recent button in the line; a GapUpDown attaches to this button's caption.
    QAbstractButton* captionOwner = nullptr;
    for (const Control& control : line.controls) {
        QWidget* widget = buildControl(control, captionOwner);
        // Labels and spin boxes cast to null and leave the owner unchanged. A chart button is an
        // abstract button too, so a GapUpDown has to come before any chart button in its line.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            captionOwner = button;
        // A gap up-down is parented to the button by place, not laid out in the row.
        if (control.kind != Kind::GapUpDown)
            row->addWidget(widget);
    }
    row->addStretch(1);
    into->addLayout(row);
}

QWidget* ParameterTabs::buildControl(const Control& control, QAbstractButton* captionOwner) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case Kind::Check:
        widget = buildCheck(control);
        break;
    case Kind::Radio:
        widget = buildRadio(control);
        break;
    case Kind::UpDown:
        widget = buildUpDown(control);
        break;
    case Kind::GapUpDown: {
        UpDownSpinBox* upDown = buildUpDown(control);
        upDown->setButtonSymbols(QAbstractSpinBox::NoButtons);
        upDown->setAlignment(Qt::AlignCenter);
        // An existing helper is reused, so both up-downs of CheckBox28 share one filter and one
        // gap list. captionOwner must be set, so a GapUpDown needs a button before it in its line.
        auto* gaps = captionOwner->findChild<CaptionGaps*>();
        (gaps ? gaps : new CaptionGaps(captionOwner))->place(upDown, control.gap);
        widget = upDown;
        break;
    }
    case Kind::Label:
        widget = new QLabel(QString::fromUtf8(control.caption));
        widget->setObjectName(control.name);
        break;
    case Kind::ChartButton:
        widget = buildChartButton(control);
        break;
    case Kind::ChartLink: {
        auto* link = new LinkLabel(control.name, QString::fromUtf8(control.caption));
        link->showAsLink();
        widget = link;
        break;
    }
    }
    // Every kind gets a tooltip; an empty hint gives an empty one.
    widget->setToolTip(QString::fromUtf8(control.hint));
    return widget;
}

QAbstractButton* ParameterTabs::buildCheck(const Control& control) {
    auto* box = new QCheckBox(QString::fromUtf8(control.caption));
    box->setObjectName(control.name);
    bool& value = checkValue(control.name);
    // The lambda holds a reference into parameters_, so the model must outlive these widgets.
    connect(box, &QCheckBox::toggled, this, [&value](bool checked) { value = checked; });
    checks_.push_back(box);
    return box;
}

QAbstractButton* ParameterTabs::buildRadio(const Control& control) {
    auto* radio = new QRadioButton(QString::fromUtf8(control.caption));
    radio->setObjectName(control.name);
    // The trailing digit of the name picks the button, so "RadioButton2" gives 2.
    const int number = QString(control.name).back().digitValue();
    // `clicked` fires only on user action, so setChecked from showModel does not call back into
    // the model.
    connect(radio, &QRadioButton::clicked, this, [this, number] { checkRadioButton(number); });
    checks_.push_back(radio);
    return radio;
}

QWidget* ParameterTabs::buildChartButton(const Control& control) {
    auto* button = new QToolButton;
    button->setObjectName(control.name);
    button->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    // Small enough to sit beside the longest preference line.
    button->setIconSize(QSize(12, 12));
    button->setAutoRaise(true);
    button->setToolTip(QString::fromUtf8(control.hint));
    return button;
}

UpDownSpinBox* ParameterTabs::buildUpDown(const Control& control) {
    for (const auto& named : parameters_.upDowns())
        if (named.name == control.name) {
            // The spin box works on the model's own up-down object, found by the table name.
            auto* upDown = new UpDownSpinBox(*named.model, named.name, named.editName);
            upDown->setSuffix(QString::fromUtf8(control.caption));
            upDowns_.push_back(upDown);
            return upDown;
        }
    // A table name without a model fails during construction, not later.
    throw std::logic_error(std::string("no up-down named ") + control.name);
}

// With the mouse, the minimum overlap stays at or below the maximum overlap and
// the even and odd minimums together never ask for more than six numbers.
void ParameterTabs::coupleLimits() {
    using Limit = void (TBerechnungsParameter::*)();
    struct Coupling {
        const char* name;
        Limit onPress;
        Limit onRelease;
    };
    // UpDown15 and UpDown16 run their handler on both press and release, UpDown3 only on press,
    // and UpDown9 only on release.
    const Coupling couplings[] = {
        {"UpDown15", &TBerechnungsParameter::UpDown15Mouse, &TBerechnungsParameter::UpDown15Mouse},
        {"UpDown16", &TBerechnungsParameter::UpDown16Mouse, &TBerechnungsParameter::UpDown16Mouse},
        {"UpDown3", &TBerechnungsParameter::UpDown3MouseDown, nullptr},
        {"UpDown9", nullptr, &TBerechnungsParameter::UpDown9MouseUp},
    };
    for (const Coupling& coupling : couplings) {
        // The search covers every page, so it works only after all pages were added.
        auto* upDown = findChild<UpDownSpinBox*>(coupling.name);
        // After the handler runs, every widget is refreshed, because the handler may move the
        // other limit as well.
        const auto apply = [this](Limit limit) {
            (parameters_.*limit)();
            showModel();
        };
        if (coupling.onPress)
            connect(upDown, &UpDownSpinBox::mousePressed, this,
                    [apply, coupling] { apply(coupling.onPress); });
        if (coupling.onRelease)
            connect(upDown, &UpDownSpinBox::mouseReleased, this,
                    [apply, coupling] { apply(coupling.onRelease); });
    }
}

void ParameterTabs::checkRadioButton(int button) {
    // The model decides which of the three is set; showModel then shows all of them.
    parameters_.checkRadioButton(button);
    showModel();
}

void ParameterTabs::showModel() {
    for (UpDownSpinBox* upDown : upDowns_)
        upDown->showModel();
    for (QAbstractButton* check : checks_) {
        // Without the blocker, toggled would write the same value straight back into the model.
        const QSignalBlocker blocker(check);
        // A check or radio whose object name has no bool in the model throws here.
        check->setChecked(checkValue(check->objectName().toStdString()));
    }
}

bool& ParameterTabs::checkValue(const std::string& name) {
    // A linear search by name on every call.
    for (const auto& named : parameters_.checks())
        if (named.name == name)
            return *named.value;
    throw std::logic_error("no check box named " + name);
}

std::vector<ParameterTabs::Page> ParameterTabs::designedPages() {
    // One caption shared by the three "rarest" check boxes.
    const char* const seltensten = "seltensten";
    // Each entry reads kind, name, caption, gap, hint. For example, CheckBox28's caption has two
    // gaps, with UpDown17 over gap 0 and UpDown18 over gap 1.
    return {
        {"Statistisch",
         "TabSheetStatistisch",
         {
             {{{Kind::Check, "CheckBox2", "Zahlen die besonders oft gezogen wurden bevorzugen"},
               {Kind::UpDown, "UpDown12", kPercent},
               {Kind::ChartButton, "SpeedButton26", "", 0, kFrequencyHint}}},
             {{{Kind::Check, "CheckBox14", "Zahlen die besonders selten gezogen wurden bevorzugen"},
               {Kind::UpDown, "UpDown14", kPercent}}},
             {{{Kind::Check, "CheckBox10", "Zahlen die am längsten überfällig sind"},
               {Kind::UpDown, "UpDown13", kPercent},
               {Kind::ChartButton, "SpeedButton22", "", 0, "Ausstehende Zahlen im Diagramm"}}},
             {{{Kind::Check, "CheckBox1", "Zahlen mit einer häufigen Paarebildung bevorzugen"},
               {Kind::Check, "CheckBox11", seltensten},
               {Kind::ChartButton, "SpeedButton23", "", 0, "Paare im Diagramm"}}},
             {{{Kind::Check, "CheckBox6",
                "Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen"},
               {Kind::Check, "CheckBox12", seltensten},
               {Kind::ChartButton, "SpeedButton24", "", 0, "Dreier im Diagramm"}}},
             {{{Kind::Check, "CheckBox7",
                "Zahlen mit einer häufigen Viergruppenbildung bevorzugen"},
               {Kind::Check, "CheckBox13", seltensten},
               {Kind::ChartButton, "SpeedButton25", "", 0, "Vierer im Diagramm"}}},
             {{{Kind::Check, "CheckBox19", "benachbarte Zahlen der letzten Ziehung bevorzugen"}}},
         }},
        {"Schein Optimierung",
         "TabSheetScheinOptimierung",
         {
             {{{Kind::Check, "CheckBox3", "maximale Übereinstimmungen mit anderen Tipps:"},
               {Kind::UpDown, "UpDown3"}}},
             {{{Kind::Check, "CheckBox24", "minimale Übereinstimmungen mit anderen Tipps:"},
               {Kind::UpDown, "UpDown9"}}},
             {{{Kind::Check, "CheckBox27",
                "Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden"}}},
             {{{Kind::Check, "CheckBox9",
                "Tipp darf noch keinen              er aus der Datenbank entsprechen"},
               {Kind::GapUpDown, "UpDown6", "", 0,
                "Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden"}}},
             {{{Kind::Check, "CheckBox28",
                "Tipp darf keinen              er aus den letzten              Ziehungen sein"},
               {Kind::GapUpDown, "UpDown17", "", 0},
               {Kind::GapUpDown, "UpDown18", "", 1}}},
             {{{Kind::Check, "CheckBox4",
                "maximale Übereinstimmung mit der letzten Ziehung zulassen:"},
               {Kind::UpDown, "UpDown4"}}},
             {{{Kind::Check, "CheckBox5",
                "maximale Übereinstimmung mit Zahlen der vorletzten Ziehung:"},
               {Kind::UpDown, "UpDown5"}}},
             {{{Kind::Check, "CheckBox23",
                "maximale Übereinstimmung mit der vorvorletzten Ziehung:"},
               {Kind::UpDown, "UpDown11"}}},
             {{{Kind::Check, "CheckBox31",
                "n° CHANCEl in Übereinstimmungsberechnung mit einbeziehen!"}}},
             {{{Kind::Check, "CheckBox29",
                "vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) "}}},
             {{{Kind::Check, "CheckBox30",
                "Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  selterner im Tipp "
                "enthalten"}}},
         }},
        {"Mathematisch",
         "TabSheetMathematisch",
         {
             {{{Kind::Label, "Label42", "Quersummen von"},
               {Kind::UpDown, "UpDown1"},
               {Kind::Label, "", "bis"},
               {Kind::UpDown, "UpDown2"},
               {Kind::ChartLink, "Label88", "Quersummenverteilung"}}},
             {{{Kind::Check, "CheckBox22", "mindest Anzahl der Primzahlen pro Tipp"},
               {Kind::UpDown, "UpDown10"}}},
             {{{Kind::Check, "CheckBox25", "mindest Anzahl der gerade Zahlen in jedem Tipp"},
               {Kind::UpDown, "UpDown15"}}},
             {{{Kind::Check, "CheckBox26", "mindest Anzahl der ungerade Zahlen in jede m Tipp"},
               {Kind::UpDown, "UpDown16"}}},
             {{{Kind::Check, "CheckBox8", "eine Paarbildung pro Tipp erzwingen"}}},
             {{{Kind::Check, "CheckBox18", "keine Dreier, Vierer... Gruppen"}}},
             // The runs' charts, read as one list: "Paare, Dreier, Vierer".
             {{{Kind::ChartLink, "Label89", "Paare, "},
               {Kind::ChartLink, "Label91", "Dreier, "},
               {Kind::ChartLink, "Label90", "Vierer"}}},
         }},
        {"n° CHANCE",
         "TabSheetChance",
         {
             {{{Kind::Radio, "RadioButton1", "einfach per Zufall bestimmen"}},
              "n° CHANCE",
              "RadioGroup1"},
             {{{Kind::Radio, "RadioButton2", "die am seltensten gezogen Zahl verwenden"},
               {Kind::ChartButton, "Superselten", "", 0, "n° CHANCE Häufigkeit im Diagramm"}},
              "n° CHANCE",
              "RadioGroup1"},
             {{{Kind::Radio, "RadioButton3", "die am längsten ausstehende Zahl verwenden"},
               {Kind::ChartButton, "SuperAus", "", 0, "Ausstehende n° CHANCE Zahlen im Diagramm"}},
              "n° CHANCE",
              "RadioGroup1"},
             {{{Kind::Check, "CheckBox16", "keine n° CHANCE Zahl aus den letzten Ziehungen"},
               {Kind::UpDown, "UpDown19"}}},
         }},
        {"Allgemein",
         "TabSheetAllgemein",
         {
             {{{Kind::Check, "CheckBox15", "für den Tipp nur bevorzugte Zahlen verwenden!"}}},
             {{{Kind::Check, "CheckBox20",
                "Liste für Zahlenreihengenerierung anzeigen / bearbeiten"}}},
             {{{Kind::Label, "", "Maximale Berechnungsläufe"},
               {Kind::UpDown, "UpDown7"},
               {Kind::Label, "", "Tausend"}}},
         }},
    };
}

} // namespace numora
