/*
 * Gives each test a world that uses the fixture's own key-value store, and collects log messages
 * with their types so that the helpers can search them by substring or count the errors.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Managers/ProgressManager.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Log.h"
#include "Platform/World.h"

// A progress manager over an in-memory store of its own (the world's), with the log collected.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.UseStore(&store);
        listener = Platform::Log::AddListener(
            [this](const std::string& m, const std::string&, Platform::LogType t) { lines.emplace_back(t, m); });
    }
    // The listener captures this fixture, so it must go before lines is destroyed; a test class
    // that overrides TearDown has to call this one.
    void TearDown() override { Platform::Log::RemoveListener(listener); }

    bool Logged(const std::string& text, Platform::LogType type) const {
        for (const auto& [t, m] : lines)
            if (t == type && m.find(text) != std::string::npos) return true;
        return false;
    }
    bool Logged(const std::string& text) const { return Logged(text, Platform::LogType::Log); }
    bool ErrorLogged(const std::string& text) const { return Logged(text, Platform::LogType::Error); }
    int ErrorCount() const {
        int n = 0;
        for (const auto& l : lines) n += l.first == Platform::LogType::Error ? 1 : 0;
        return n;
    }

    // Declared before world and so destroyed after it, as world is given its address in SetUp.
    Platform::KeyValueStore store;
    Platform::World world;
    std::vector<std::pair<Platform::LogType, std::string>> lines;

private:
    int listener = 0;
};
