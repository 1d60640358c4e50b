/*
 * Hands the shell a constructor lambda for each promotion screen id; each lambda builds its screen
 * against the shell it is given.
 */
#include "live/screens/mediaregister.h"

#include "live/screens/mediascreens.h"
#include "ui/shell.h"

namespace vm::ui {

void registerMediaScreens(Shell& shell) {
    shell.registerScreen(ScreenId::frmPromotion, [](Shell& s) { return new PromotionScreen(s); });
    shell.registerScreen(ScreenId::frmMediaBrowse, [](Shell& s) { return new MediaBrowseScreen(s); });
    shell.registerScreen(ScreenId::frmMediaDetails, [](Shell& s) { return new MediaDetailsScreen(s); });
}

}  // namespace vm::ui
