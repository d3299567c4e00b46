/*
 * Keeps coupled calculation parameters within each other's limits and lists every control value by
 * name. The mouse handlers reset one up-down's limit from another's current position. upDowns and
 * checks return name tables that point into this object, listed in member declaration order.
 */
#include "numora/slip/TBerechnungsParameter.h"

namespace numora {

void TBerechnungsParameter::checkRadioButton(int button) {
    // Exactly one flag ends up set for 1..3; any other number, such as 0, clears all three.
    RadioButton1 = button == 1;
    RadioButton2 = button == 2;
    RadioButton3 = button == 3;
}

// The two positions are kept to a total of 6: with UpDown16 at 2, UpDown15 may go up to 4.
void TBerechnungsParameter::UpDown15Mouse() { UpDown15.setMaximum(6 - UpDown16.position()); }

void TBerechnungsParameter::UpDown16Mouse() { UpDown16.setMaximum(6 - UpDown15.position()); }

void TBerechnungsParameter::UpDown3MouseDown() {
    // Keeps UpDown9 at or below UpDown3: UpDown9's ceiling follows UpDown3's position, and
    // UpDown3's floor follows UpDown9's.
    UpDown9.setMaximum(UpDown3.position());
    UpDown3.setMinimum(UpDown9.position());
}

void TBerechnungsParameter::UpDown9MouseUp() { UpDown3.setMinimum(UpDown9.position()); }

std::vector<TBerechnungsParameter::NamedUpDown> TBerechnungsParameter::upDowns() {
    // The model pointers address this object's members, so the list is usable only while this
    // object lives.
    return {
        {"UpDown8", "Edit80", &UpDown8},   {"UpDown12", "Edit85", &UpDown12}, {"UpDown14", "Edit87", &UpDown14},
        {"UpDown13", "Edit86", &UpDown13}, {"UpDown3", "Edit39", &UpDown3},   {"UpDown9", "Edit88", &UpDown9},
        {"UpDown6", "Edit42", &UpDown6},   {"UpDown17", "Edit91", &UpDown17}, {"UpDown18", "Edit92", &UpDown18},
        {"UpDown4", "Edit40", &UpDown4},   {"UpDown5", "Edit41", &UpDown5},   {"UpDown11", "Edit84", &UpDown11},
        {"UpDown1", "Edit37", &UpDown1},   {"UpDown2", "Edit38", &UpDown2},   {"UpDown10", "Edit83", &UpDown10},
        {"UpDown15", "Edit89", &UpDown15}, {"UpDown16", "Edit90", &UpDown16}, {"UpDown19", "Edit105", &UpDown19},
        {"UpDown7", "Edit55", &UpDown7},
    };
}

std::vector<TBerechnungsParameter::NamedCheck> TBerechnungsParameter::checks() {
    // Radio buttons are listed as plain flags, so a name lookup reads and writes them like check
    // boxes.
    return {
        {"CheckBox2", &CheckBox2},       {"CheckBox14", &CheckBox14},     {"CheckBox10", &CheckBox10},
        {"CheckBox1", &CheckBox1},       {"CheckBox11", &CheckBox11},     {"CheckBox6", &CheckBox6},
        {"CheckBox12", &CheckBox12},     {"CheckBox7", &CheckBox7},       {"CheckBox13", &CheckBox13},
        {"CheckBox19", &CheckBox19},     {"CheckBox3", &CheckBox3},       {"CheckBox24", &CheckBox24},
        {"CheckBox27", &CheckBox27},     {"CheckBox9", &CheckBox9},       {"CheckBox28", &CheckBox28},
        {"CheckBox4", &CheckBox4},       {"CheckBox5", &CheckBox5},       {"CheckBox23", &CheckBox23},
        {"CheckBox31", &CheckBox31},     {"CheckBox29", &CheckBox29},     {"CheckBox30", &CheckBox30},
        {"CheckBox22", &CheckBox22},     {"CheckBox25", &CheckBox25},     {"CheckBox26", &CheckBox26},
        {"CheckBox8", &CheckBox8},       {"CheckBox18", &CheckBox18},     {"RadioButton1", &RadioButton1},
        {"RadioButton2", &RadioButton2}, {"RadioButton3", &RadioButton3}, {"CheckBox16", &CheckBox16},
        {"CheckBox15", &CheckBox15},     {"CheckBox20", &CheckBox20},
    };
}

} // namespace numora
