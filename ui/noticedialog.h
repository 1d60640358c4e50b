// The box that tells the player what one action found (game/noticebox.h):
// each part's words, and a part's list of further names in a list that
// scrolls, so the box never grows taller than the screen however many files
// an action set aside.
#pragma once

#include <QDialog>

#include "game/noticebox.h"

namespace vm::ui {

// The box, not yet shown; at most as tall as the screen `parent` is on
// leaves free. Its name lists are named "lstNames".
QDialog* noticeDialog(QWidget* parent, const NoticeBox& box);

}  // namespace vm::ui
