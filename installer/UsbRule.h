// The udev rule that lets the person at the desk (and the group plugdev) open the machine over USB
// without root, for the machine's vendor and product ids. Plain C++: the privileged helper uses it.
#pragma once

#include <cstdint>
#include <string>

// An id as the rule and udevadm take it: four lower-case hexadecimal digits.
std::string UsbIdText(std::uint16_t id);
// Exactly four hexadecimal digits, lower case, not 0000; false for anything else.
bool ParseUsbIdText(const std::string& text, std::uint16_t* id);
// The rule for the ids: one line, ending in a newline.
std::string UdevRule(std::uint16_t vendor, std::uint16_t product);
