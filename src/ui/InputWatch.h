#pragma once
// Who is told of what a person does to the controls: a click, text typed, an item picked, a cell typed into,
// an arrow of a spin button. The tests record with it which controls a generated session reached, so that a
// window's control no session ever acts on is found.
#include <functional>
#include <string>

namespace ui {

class Control;

struct UserInput {
    const Control* Target = nullptr;
    enum class Kind { Click, Text, Pick, Cell, Spin } What = Kind::Click;
    std::string Text;       // typed, for Text and Cell
    int Item = -1;          // picked, for Pick
    int Col = -1, Row = -1; // the cell, for Cell
};

using InputWatcher = std::function<void(const UserInput&)>;

// Installs the one watcher (an empty one: none) and returns the one it replaces. The watcher hears of an
// action once the control could take it (visible, enabled, its form in front), before the action runs.
InputWatcher SetInputWatcher(InputWatcher watcher);
// Tells the watcher, if any.
void NoteInput(const UserInput& input);

} // namespace ui
