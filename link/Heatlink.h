// Heatlink: the link to the thermal stamp machine over USB or TCP.
//
// One link per process. Every frame in both directions is an 8-byte header (code, sub-command,
// parameter, payload length; big-endian) followed by the payload. The library opens and closes the
// link itself, waits for the machine's acknowledgement of every frame sent with _QX_Send and
// acknowledges every response that _QX_Receive hands over.
//
// USB machine: matched by vendor and product id from "Heatlink.ini" beside the library (section
// "USB", keys "VendorId" and "ProductId", hexadecimal). Without them _QX_Open(0, ...) fails with -2.
// Setting the environment variable HEATLINK_USB_PEER to "127.0.0.1:<port>" makes the USB kind talk
// to a simulator listening on that loopback address instead (tests and trying the program without
// a machine).
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(HEATLINK_BUILD)
#define HEATLINK_API __attribute__((visibility("default")))
#else
#define HEATLINK_API
#endif

typedef struct PrinterLink PrinterLink;

// Called on the library's dispatcher thread for every event the machine sends that does not
// acknowledge the frame being sent. data points at the payload after code and status (NULL when
// there is none) and is valid only during the call.
typedef void (*EventCallback)(uint32_t code, uint32_t status, const uint8_t* data, uint32_t length);

enum {
    QX_OK = 0,
    QX_BAD_ARGUMENT = -1,  // bad argument; malformed open reply
    QX_LINK_FAILED = -2,   // no link, busy, link lost, open failed or refused (1), status 0x3000
    QX_REFUSED = -3,       // open refused (2)
    QX_TIMEOUT = -4,
    QX_REJECTED = -5       // other acknowledgement status; response of another length
};

enum { QX_OPTION_OPEN_FLAG = 0 };  // value 0 or 1: byte 3 of the next open frame

// address: IPv4 in host order (first octet in the high byte), 0 for USB; port: low 16 bits, host order.
HEATLINK_API int _QX_Open(uint32_t address, uint32_t port, PrinterLink** handle);
HEATLINK_API void _QX_Close(PrinterLink* handle);
HEATLINK_API int _QX_Send(PrinterLink* handle, const uint8_t* frame, uint32_t length);
HEATLINK_API int _QX_Receive(PrinterLink* handle, uint8_t* buffer, uint32_t expected, uint32_t timeoutMs,
                             uint16_t* code, uint32_t* length);
HEATLINK_API EventCallback _QX_RegisterEventCB(EventCallback callback);
HEATLINK_API void _QX_SetOption(uint16_t option, uint32_t value);

#ifdef __cplusplus
}
#endif
