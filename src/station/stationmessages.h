#pragma once

// What the station asks and tells the operator, from the main window and its setup menu.

#include <QLatin1String>

// A question for the confirmation: what is about to happen, then the request to go on.
struct TQuestion
{
    QLatin1String line1;
    QLatin1String line2;
};

namespace StationMessages {

inline constexpr QLatin1String InvalidData("Invalid data");
inline constexpr QLatin1String MultiSelectOnTQ28("Multi-Select not available on TQ-28 Controller");
inline constexpr TQuestion CloseApplication {
    QLatin1String("Do you wish to close the application?"), QLatin1String()
};
inline constexpr QLatin1String RestartForNewSize(
    "Program must be restarted for new size to be applied");

} // namespace StationMessages
