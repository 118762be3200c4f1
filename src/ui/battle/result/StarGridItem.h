#pragma once

#include "ui/framework/lists/GridItem.h"

namespace Tavrin {

// One star in a row of them.
class StarGridItem : public GridItem {};

}  // namespace Tavrin
