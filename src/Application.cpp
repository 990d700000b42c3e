#include "Application.h"

namespace brimvale {

Application::Application(Options options) : options_(std::move(options)) {}

int Application::run() { return 0; }

}  // namespace brimvale
