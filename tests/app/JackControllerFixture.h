#pragma once

#include "ControllerFixture.h"
#include "JackTestPeer.h"

#include <cstdint>
#include <memory>
#include <vector>

// A controller whose MIDI goes through the real JACK server that
// scripts/test starts, into a peer client connected to "TAVRO Out".
class JackControllerFixture : public ControllerFixture {
protected:
    using Bytes = std::vector<std::uint8_t>;

    void SetUp() override;
    void TearDown() override;

    // Everything the peer received since the last call, oldest first.
    std::vector<Bytes> received();

    static ClavioState majorTriads();

private:
    std::unique_ptr<JackTestPeer> peer_;
};
