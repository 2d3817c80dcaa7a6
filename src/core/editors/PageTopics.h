// The topic numbers of the editor pages that exist: the topic index selects a page by its
// topic, and the page catalogue registers each page under its name here. A topic without a
// page of its own shows the exchange information.
#pragma once

#include "editors/TopicIndex.h"

namespace zelvo::Topic {

inline constexpr int GroupDescription = GroupTopic;
inline constexpr int Information = 1;
inline constexpr int InternalLines = 2;
inline constexpr int InternalLineCredits = 17;
inline constexpr int InternalLineGlobals = 24;
inline constexpr int InternalLinePublicBundles = 10;
inline constexpr int InternalLineClasses = 12;
inline constexpr int SupervisorPassword = 29;
inline constexpr int InternalLineMasks = 31;
inline constexpr int InternalLineGroups = 32;
inline constexpr int ServicesA = 33;
inline constexpr int ServicesB = 34;
inline constexpr int ServicesC = 35;
inline constexpr int ServiceActivation = 36;
inline constexpr int InternalLineBlocking = 37;
inline constexpr int InternalLineSwitches = 39;
inline constexpr int InternalLineBundles = 40;
inline constexpr int InternalLineServicesAll = 41;
inline constexpr int UserPassword = 56;
inline constexpr int InternalLineMsn = 59;

} // namespace zelvo::Topic
