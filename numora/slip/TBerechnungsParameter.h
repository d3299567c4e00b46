#pragma once

#include "numora/slip/UpDownModel.h"

#include <string>
#include <vector>

namespace numora {

// Every calculation parameter, held under its control's established name with
// the control's design range and default. The calculation reads the current
// value at the moment it needs it; the settings store and the widgets find the
// values by name.
struct TBerechnungsParameter {
    // Tipp-Übersicht: AnzahlReihen, the rows a calculation fills.
    UpDownModel UpDown8{1, 12, 5};

    // Statistisch: number preferences.
    bool CheckBox2 = false;
    UpDownModel UpDown12{5, 75, 30};
    bool CheckBox14 = true;
    UpDownModel UpDown14{5, 75, 20};
    bool CheckBox10 = true;
    UpDownModel UpDown13{5, 75, 30};
    bool CheckBox1 = false;
    bool CheckBox11 = false;
    bool CheckBox6 = false;
    bool CheckBox12 = false;
    bool CheckBox7 = false;
    bool CheckBox13 = false;
    bool CheckBox19 = false;

    // Schein Optimierung: rows against each other and against past draws.
    bool CheckBox3 = true;
    UpDownModel UpDown3{0, 5, 2};
    bool CheckBox24 = true;
    UpDownModel UpDown9{0, 5, 1};
    bool CheckBox27 = true;
    bool CheckBox9 = true;
    UpDownModel UpDown6{3, 6, 4};
    bool CheckBox28 = true;
    UpDownModel UpDown17{2, 5, 3};
    UpDownModel UpDown18{4, 128, 60};
    bool CheckBox4 = true;
    UpDownModel UpDown4{0, 5, 0};
    bool CheckBox5 = true;
    UpDownModel UpDown5{0, 5, 0};
    bool CheckBox23 = true;
    UpDownModel UpDown11{0, 5, 1};
    bool CheckBox31 = false;
    bool CheckBox29 = false;
    bool CheckBox30 = false;

    // Mathematisch: per-row rules.
    UpDownModel UpDown1{21, 279, 50};
    UpDownModel UpDown2{21, 239, 200};
    bool CheckBox22 = false;
    UpDownModel UpDown10{0, 6, 2};
    bool CheckBox25 = false;
    UpDownModel UpDown15{0, 6, 2};
    bool CheckBox26 = false;
    UpDownModel UpDown16{0, 6, 2};
    bool CheckBox8 = false;
    bool CheckBox18 = true;

    // n° CHANCE: exactly one of the three radio buttons is checked.
    bool RadioButton1 = false;
    bool RadioButton2 = true;
    bool RadioButton3 = false;
    bool CheckBox16 = true;
    UpDownModel UpDown19{1, 5, 5};

    // Allgemein.
    bool CheckBox15 = false;
    bool CheckBox20 = false;
    UpDownModel UpDown7{1, 30000, 50};

    int AnzahlReihen() const { return UpDown8.position(); }
    // The run budget: UpDown7's position in thousands of attempts.
    int MaxLaeufe() const { return UpDown7.position() * 1000; }

    // RadioButton1Click .. RadioButton3Click: checks button 1..3, unchecks the others.
    void checkRadioButton(int button);

    // The coupled limits, acting on the mouse events of the up-downs.
    void UpDown15Mouse(); // down and up over UpDown15
    void UpDown16Mouse(); // down and up over UpDown16
    void UpDown3MouseDown();
    void UpDown9MouseUp();

    struct NamedUpDown {
        std::string name;
        std::string editName; // the associated edit
        UpDownModel* model;
    };
    struct NamedCheck {
        std::string name;
        bool* value;
    };
    // Every up-down and check box (radio buttons included) by control name.
    std::vector<NamedUpDown> upDowns();
    std::vector<NamedCheck> checks();
};

} // namespace numora
