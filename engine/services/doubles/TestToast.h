/*
 * Collects toast messages in the order shown, repeats included, so a test can compare them.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/services/Toast.h"

namespace engine {

// Records the messages.
class TestToast : public Toast {
public:
    std::vector<std::string> messages;
    void ShowMessage(const std::string& message) override { messages.push_back(message); }
};

}  // namespace engine
