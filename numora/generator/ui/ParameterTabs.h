#pragma once

#include "numora/slip/TBerechnungsParameter.h"

#include <QTabWidget>
#include <vector>

class QAbstractButton;
class QBoxLayout;

namespace numora {

class UpDownSpinBox;

// The inner tabs of "Berechnung": every calculation parameter as a control
// under its established name, bound to TBerechnungsParameter. The controls
// write each change to the model at once; the coupled limits of the
// even/odd minimums and the overlap bounds act on the mouse, as designed.
// The small arrow buttons and underlined captions beside the lines that show
// a statistic's chart are built here too; the main window connects them by name.
class ParameterTabs : public QTabWidget {
    Q_OBJECT

public:
    explicit ParameterTabs(TBerechnungsParameter& parameters, QWidget* parent = nullptr);

    // Shows every value, range and choice of the model (after settings were
    // restored into it, say).
    void showModel();

    // Checks the clicked radio button and unchecks the other two.
    void RadioButton1Click() { checkRadioButton(1); }
    void RadioButton2Click() { checkRadioButton(2); }
    void RadioButton3Click() { checkRadioButton(3); }

private:
    struct Control;
    struct Line;
    struct Page;

    // The designed layout: pages of lines of controls.
    static std::vector<Page> designedPages();
    QWidget* buildPage(const Page& page);
    void buildLine(const Line& line, QBoxLayout* into);
    QWidget* buildControl(const Control& control, QAbstractButton* captionOwner);
    QAbstractButton* buildCheck(const Control& control);
    QAbstractButton* buildRadio(const Control& control);
    UpDownSpinBox* buildUpDown(const Control& control);
    QWidget* buildChartButton(const Control& control);
    void coupleLimits();
    void checkRadioButton(int button);
    bool& checkValue(const std::string& name);

    TBerechnungsParameter& parameters_;
    std::vector<UpDownSpinBox*> upDowns_;
    std::vector<QAbstractButton*> checks_;
};

} // namespace numora
