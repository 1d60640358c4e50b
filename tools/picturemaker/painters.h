// One painter per kind of picture. Each painter is a pure function of its
// number, so every build draws the same pictures.
#pragma once

#include <QImage>

#include "catalogue.h"

namespace pm {

QImage paintLogo(int n);
QImage paintLogoNone();
QImage paintAct(int n);
QImage paintActNone();
QImage paintStaff(int n);
QImage paintStaffNone();
QImage paintCover(int n);
QImage paintCoverNone();
QImage paintButton(const Button& button);
QImage paintSplash();
QImage paintStart();

}  // namespace pm
