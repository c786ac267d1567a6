#pragma once

#include "midi/backends/jack/JackMidiBackend.h"

#include <QTest>

// For a Qt Test's initTestCase: where no JACK server answers, the suite
// ends, as a failure when scripts/test started one for it
// (TAVRO_REQUIRE_JACK), else as a skip. A macro, since QFAIL and QSKIP
// return from the test function.
#define TAVRO_REQUIRE_JACK_SERVER()                                                                          \
    do {                                                                                                     \
        if (!JackMidiBackend::serverAnswers()) {                                                             \
            if (qEnvironmentVariableIsSet("TAVRO_REQUIRE_JACK"))                                             \
                QFAIL("The private JACK server that scripts/with-jack started does not answer");             \
            QSKIP("No JACK server answers; scripts/test runs these tests against a private one");            \
        }                                                                                                    \
    } while (false)
