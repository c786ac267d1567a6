#pragma once

#include "TestCertificateAuthority.h"
#include "TestDebianPackages.h"

#include <memory>

// A test fixture `Fixture` whose tests share one certificate authority and
// one set of signed packages for their update feeds: making the keys takes
// seconds, so they are made once per suite, not per test.
template <typename Fixture>
class UpdateFeedSuite : public Fixture {
public:
    static void SetUpTestSuite()
    {
        Fixture::SetUpTestSuite();
        authority = std::make_unique<TestCertificateAuthority>();
        packages = std::make_unique<TestDebianPackages>();
    }
    static void TearDownTestSuite()
    {
        packages.reset();
        authority.reset();
        Fixture::TearDownTestSuite();
    }

protected:
    inline static std::unique_ptr<TestCertificateAuthority> authority;
    inline static std::unique_ptr<TestDebianPackages> packages;
};
