// The criteria codes of the generic confirmation dialog: what an opener asks
// it to confirm.
#pragma once

#include "recordstore/codec.h"

namespace vm {

enum ConfirmCriteria : Byte {
    kConfirmGigDate = 1,
    kConfirmFinaliseTour = 2,
    kConfirmSponsor = 3,
    kConfirmTourSummary = 4,
    kConfirmImageAnalysis = 5,
    kConfirmPromotion = 6,
    kConfirmRelease = 7,
    kConfirmBSide = 8,
    kConfirmSuggestedTour = 9,
    kConfirmTourFull = 10,
    kConfirmDeleteSave = 11,
};

}  // namespace vm
