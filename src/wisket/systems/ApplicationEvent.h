// The moments of the application's life that the core library's systems react to.
#pragma once

namespace wisket {

enum class ApplicationEvent { Start, Suspend, Resume, Exit };

}  // namespace wisket
