// Every label's shortlist of the bands it is interested in: one shared file
// of (band, label) pairs. The player shortlists bands by hand and by offers,
// the talent search and the rival labels' weekly look add theirs; being on
// the player's shortlist decides what the player is told about a band.
// Entries are cleared in place and the file is compacted on the first day of
// every month.
//
// The operations work on the band and label buffers.
#pragma once

#include <string>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Adds the (band, label) pair unless it is already there.
void addToShortlist(Game& g);
// True when the pair is on the shortlist.
bool isOnShortlist(Game& g);
// Clears the pair's entry when there is one.
void removeFromShortlist(Game& g);
// Clears the entry in the shortlist buffer (band and label 0) and writes it
// back at its own record number.
void clearShortlistEntry(Game& g);
// The band has just signed (its new label is in the band buffer): every
// rival label's entry for it goes, the signing label's included; the
// player's entry stays unless the player's label signed it.
void purgeShortlistOnSigning(Game& g);
// The monthly rewrite keeping only live entries, numbered from 1. The file
// is rebuilt through the store's compaction, so a failure leaves it as it was.
void tidyShortlist(Game& g);

// Whether the label is interested in the band, shortlisting it when it is:
// an unsigned band of a style within the label's preferred style (any style
// when the label has none) and of a controversy within the label's range;
// unless forced, the band must also fit the label's size in the band's
// strongest market (bandSizeFitsLabel), and even then a draw adds it only 49
// times in 100 (a forced consideration always adds it). The result tells the
// interest, also when the draw added nothing.
bool considerForShortlist(Game& g, bool force);
// The band's controversy lies within the label's range.
bool bandInLabelRange(Game& g);
// A band fits a label whose reputation in the band's strongest market is
// above the band's popularity there but not more than twice it.
bool bandSizeFitsLabel(Byte bandPopularity, Byte labelReputation);

// The names of the labels that have the band on their shortlist, or the one
// line "None". Leaves the last label listed in the label buffer.
std::vector<std::string> fillInterestedLabelsBox(Game& g);

}  // namespace vm
