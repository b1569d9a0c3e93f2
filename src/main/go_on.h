#pragma once

#include <exception>

// Runs one statement of a procedure that goes on past failures: a statement that fails is skipped
// and leaves what it would have set as it was.
template <class F> void prova(F &&istruzione)
{
    try {
        istruzione();
    } catch (const std::exception &) {
    }
}
