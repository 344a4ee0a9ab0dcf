#pragma once
// The engine's names for the shared result type: a failure carries the text that
// the application's error box shows (without the closing full stop).

#include "common/result/Result.h"

namespace stm {

using course::TResult;
using course::TStatus;
using TEngineError = course::TError;

} // namespace stm
