#pragma once

namespace print {

// The prompts between two passes of a card printed a side at a time.
enum class Prompt {
    SheetBack,  // the sheet printed on one side goes back in the tray for its other side
    SheetsBack, // the sheets of pages 1 and 3 go back in the printer for pages 2 and 4
    NextCard,   // the sheets of a pupil's card go in, before any of its pages
};

// What became of the pages a prompt is about.
enum class SheetsOut {
    Out,        // they went out, or there were none: the prompt is shown
    CardNotOut, // a document of the pupil's did not come out for a cause of its own (withheld, not
                // converted, its template missing): his card ends there, and a class run goes on
    RunStops,   // the printer did not take them, or the user cancelled the run: nothing more is printed
};

} // namespace print
