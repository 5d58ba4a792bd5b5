// Shows one empty frame, says how much memory that took, and ends.
#include <iostream>

#include "bench/bare_window.h"

int main() {
  tessaly::BareWindow window;
  window.show({});
  std::cout << tessaly::residentMegabytes() << std::endl;
}
