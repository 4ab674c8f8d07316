#pragma once
// The HygAusl calculation, apart from the form.

#include "pages/hygausl/HygAuslDaten.h"
#include "physics/Personen.h"

namespace hygausl {

// Fills every result of the room from its inputs. The hints of the occupant
// functions come back in the order they arose; nothing is shown.
PersonenHinweise Rechnen(RaumDaten& d);

}  // namespace hygausl
