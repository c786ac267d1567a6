#pragma once

class QWindow;

// The menus and dialogs Qt Quick shows inside a window, as the key capture
// needs to know them.
namespace OpenPopups {

// Whether a menu, a list of choices or a dialog is open in the window; its
// keys (arrows, Return, Escape, letters) then belong to it. Tool tips show
// without taking the keys and do not count.
bool takeKeyboard(QWindow& window);

} // namespace OpenPopups
