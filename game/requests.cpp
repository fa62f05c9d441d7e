/*
 * Fills the request table by position, so the order follows RuleRequests.
 */
#include "game/requests.h"

#include "platform/draw.h"
#include "platform/sound_effects.h"

RuleRequests ruleRequests = {InvalidateDesignRect, InvalidateTopBand, PlayEffect, BlitBitmap,
                             FillColourRect};
