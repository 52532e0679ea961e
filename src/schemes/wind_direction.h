// Which plan side of a scheme faces the wind. For wind 0 the wind blows on
// the long side; for wind +90 the plan is turned.
#pragma once

namespace zarvo::schemes {

enum class WindDirection { Deg0, Deg90 };

} // namespace zarvo::schemes
