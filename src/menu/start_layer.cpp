#include "menu/start_layer.h"

namespace tessaly {

void StartLayer::Wbody() { add<ColorLayer>({}, Rgb{200, 200, 200}); }

}  // namespace tessaly
