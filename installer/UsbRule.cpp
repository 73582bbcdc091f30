#include "installer/UsbRule.h"

std::string UsbIdText(std::uint16_t id)
{
    static const char digits[] = "0123456789abcdef";
    std::string text(4, '0');
    for (int i = 3; i >= 0; --i, id = std::uint16_t(id >> 4))
        text[std::size_t(i)] = digits[id & 0xF];
    return text;
}

bool ParseUsbIdText(const std::string& text, std::uint16_t* id)
{
    if (text.size() != 4)
        return false;
    unsigned value = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            value = value * 16 + unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            value = value * 16 + unsigned(c - 'a' + 10);
        else
            return false;
    }
    if (value == 0)
        return false;
    *id = std::uint16_t(value);
    return true;
}

std::string UdevRule(std::uint16_t vendor, std::uint16_t product)
{
    return "SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", ATTR{idVendor}==\"" + UsbIdText(vendor) +
           "\", ATTR{idProduct}==\"" + UsbIdText(product) + "\", MODE=\"0660\", GROUP=\"plugdev\", TAG+=\"uaccess\"\n";
}
