// The Marketing department's reports on artists' images: the monthly look
// over every label's artists (a rival label switches its artists to a
// better look at once; the player is told which artists could do better)
// and the image analysis of one artist the player asks for, which may end
// in a question whether to change the artist's image.
#pragma once

namespace vm {

class Dispatcher;

struct Game;

// The 1st of the month, before the scouting reports: each label's
// Marketing department judges the best look of every member of its bands
// against the score of the look worn, walking the bands until more artists
// than a tenth of its rating have been found (tested between bands only,
// so a department rated 0 still finds every qualifying member of the first
// band with one). An artist nothing suits is never found.
void deliverMarketingReports(Game& g);

// The image analysis (schedule type 9) of the entry's artist for the
// entry's label. When the best look differs from the one worn and is judged
// better than the stored score, the look is kept in the entry and the
// player is asked whether to change it.
void imageReport(Game& g);

// Registers the handlers of the schedule types of this file: the image report.
void registerLookReportHandlers(Dispatcher& d);

}  // namespace vm
