#pragma once
// Record of the HygAusl page. The record is the room itself, declared in
// pages/RaumDaten.h so that every page may read it without including this
// page; its block, copy line and zone row are defined in HygAuslDaten.cpp.

#include "pages/RaumDaten.h"

namespace hygausl {

// RaumDaten::AdditionArt: how the person and building flows add up; any
// other value gives no total.
inline constexpr int kAdditionLin = 0;
inline constexpr int kAdditionLog = 1;
inline constexpr int kAdditionMax = 2;

}  // namespace hygausl
