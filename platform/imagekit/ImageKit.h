/* The imaging kit's C interface: the types its five libraries take and give, and the type of each
   entry point as the program binds it by name. Plain C so that the libraries stay a C ABI. */
#ifndef GLYPHORY_IMAGEKIT_H
#define GLYPHORY_IMAGEKIT_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A kit image: owned by whoever received it, freed with IKFreeMemory. 0 means no image. */
typedef struct IKImageData* HIKIMAGE;

/* What some operations take in place of the handle: the image, then 0. */
typedef struct IKIMAGEREC {
    HIKIMAGE hImage;
    intptr_t nReserved;
} IKIMAGEREC;

/* Filled by IKGetImageType. */
typedef struct IKIMAGEINFO {
    uint16_t wBitCount;    /*  0: 1 black and white, 8 grey, 24 colour */
    uint16_t wGrayScale;   /*  2: 1 for an 8-bit grey image, else 0 */
    int32_t nXResolution;  /*  4: dots per inch, 0 when the image has none */
    int32_t nYResolution;  /*  8 */
    uint32_t dwColors;     /* 12: palette entries: 2 black and white, 256 grey, 0 colour */
    int32_t nWidth;        /* 16: pixels */
    int32_t nHeight;       /* 20 */
} IKIMAGEINFO;

/* A bitmap as the program's drawing code lays it out, rows top first:
   1 bit per pixel: bit 1 white, most significant bit leftmost;
   32 bits per pixel: bytes blue, green, red, 0. */
typedef struct IKBITMAP {
    int32_t nWidth;
    int32_t nHeight;
    int32_t nBitsPixel;   /* 1 or 32 */
    int32_t nWidthBytes;  /* bytes from one row to the next */
    uint8_t* pBits;
} IKBITMAP;

/* Pixels; right and bottom lie outside. */
typedef struct IKRECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} IKRECT;

/* Modes of IKConvertColor. */
#define IK_CONVERT_MONO 1  /* 1 bit: white where the grey value is at least the threshold */
#define IK_CONVERT_GREY 80 /* 8-bit grey */

/* Bytes of the buffer that IKScanList fills. */
#define IK_SCAN_LIST_SIZE 1024

/* Passed to IKScanExec; every field not set is 0. wSize at least IK_SCAN_PARAM_BASE_SIZE;
   pszSettings is read only when wSize is sizeof(IKSCANPARAM) or more. */
typedef struct IKSCANPARAM {
    uint16_t wSize;          /* sizeof(IKSCANPARAM) */
    uint16_t wPixelType;     /* 0 the source's own setting, 1 black and white, 8 grey, 24 colour */
    int32_t nResolution;     /* dots per inch; 0 the source's own setting */
    const char* pszSource;   /* a name from IKScanList; null or empty: the default source */
    uint16_t wShowUI;        /* the scan dialog passes 1; SANE sources have no window of their own */
    const char* pszSettings; /* settings of the source to set after the fields above, as the
                                settings of IKScanOptions; null: none */
} IKSCANPARAM;
#define IK_SCAN_PARAM_BASE_SIZE offsetof(IKSCANPARAM, pszSettings)

/* Called by IKScanExec with each scanned image, which the kit frees when the call returns; 1 asks
   for the next image. number counts the images of the run from 1; user is IKScanExec's last
   argument. */
typedef int (*IKSCANCALLBACK)(HIKIMAGE image, int number, int reserved, intptr_t user);

/* The entry points. Arguments named reserved are passed as 0 or as empty strings (null works too)
   and are not used. */

/* libVi8Rar.so */
typedef int (*IKGetImageTypeProc)(HIKIMAGE image, IKIMAGEINFO* info);
typedef HIKIMAGE (*IKDibFromBitmapProc)(const IKBITMAP* bitmap, const void* palette);
typedef IKBITMAP* (*IKBitmapFromDibProc)(HIKIMAGE image);
typedef int (*IKDeleteBitmapObjectProc)(IKBITMAP* bitmap);
typedef int (*IKSetDpiProc)(HIKIMAGE image, int xDpi, int yDpi);
typedef HIKIMAGE (*IKCopyImageProc)(HIKIMAGE image);
typedef int (*IKFreeMemoryProc)(HIKIMAGE image);

/* libRo8Dizi.so; paths are file names in the local 8-bit encoding. */
typedef HIKIMAGE (*IKFileLoadProc)(const char* path, int reserved1, int reserved2, int reserved3,
                                   int reserved4, const char* reserved5, const char* reserved6,
                                   const char* reserved7);
typedef int (*IKTiffFileSaveProc)(const char* path, HIKIMAGE image, int reserved1, int reserved2,
                                  int reserved3, const char* reserved4, int reserved5, int reserved6,
                                  const char* reserved7, const char* reserved8, const char* reserved9);
typedef int (*IKBmpFileSaveProc)(const char* path, HIKIMAGE image, int reserved1, int reserved2,
                                 const char* reserved3, const char* reserved4, const char* reserved5);
typedef int (*IKJpegFileSaveProc)(const char* path, HIKIMAGE image, int reserved1, int quality,
                                  int reserved2, const char* reserved3, int reserved4,
                                  const char* reserved5, const char* reserved6, const char* reserved7);

/* libDu8Zevi.so */
typedef int (*IKScanInitializeProc)(void* owner, int reserved1, int reserved2, const char* product,
                                    const char* maker, const char* family, const char* productName);
typedef int (*IKScanListProc)(int scan, char* buffer, int* length);
typedef int (*IKScanExecProc)(int scan, int reserved1, const IKSCANPARAM* param, int reserved2,
                              int reserved3, IKSCANCALLBACK callback, intptr_t user);
typedef int (*IKScanTerminateProc)(int scan);
/* The settings that a source offers, for the program's own settings window, as UTF-8 JSON:
     {"options": [{"name": "resolution", "type": "fixed", "unit": "dpi", "value": 50,
                   "min": 1, "max": 1200, "step": 1}, ...]}
   name is "source", "mode", "resolution", "preview", "tl-x", "tl-y", "br-x" or "br-y" (the scan
   area's corners), listed in that order when the source has the option and it can be set now;
   type "string", "int", "fixed" or "bool"; unit "none", "pixel", "bit", "mm", "dpi", "percent"
   or "microsecond"; allowed values come as "choices" (a list) or as "min", "max" and "step" (a
   range, step 0 for any value), or not at all. settings, null for none, is a JSON object of such
   names and values, set in that order (the area twice, so that its corners can pass each other)
   before the options are read; other names are ignored and values are brought into what the
   source allows. Returns the text's length without its terminator and writes the text when it
   fits into size bytes with it; 0 on failure. */
typedef int (*IKScanOptionsProc)(int scan, const char* source, const char* settings, char* buffer,
                                 int size);

/* libZu8Zerodu.so */
typedef HIKIMAGE (*IKConvertColorProc)(HIKIMAGE image, int mode, int reserved1, int reserved2,
                                       int threshold, int reserved3, const char* reserved4,
                                       const char* reserved5, const char* reserved6);
typedef HIKIMAGE (*IKResizeProc)(const IKIMAGEREC* image, int width, int height, int reserved1,
                                 int reserved2, const char* reserved3, const char* reserved4,
                                 const char* reserved5);
typedef HIKIMAGE (*IKRotationProc)(const IKIMAGEREC* image, int angle, int reserved1, int reserved2,
                                   int reserved3, int red, int green, int blue, int reserved4,
                                   int reserved5, const char* reserved6, const char* reserved7,
                                   const char* reserved8);
typedef HIKIMAGE (*IKCutRectImageProc)(HIKIMAGE image, const IKRECT* rect, int reserved1,
                                       const char* reserved2, const char* reserved3,
                                       const char* reserved4);
typedef HIKIMAGE (*IKYCCLevelProc)(const IKIMAGEREC* image, int reserved1, int reserved2,
                                   int reserved3, int reserved4, int reserved5, int level,
                                   int reserved6, int reserved7, int reserved8,
                                   const char* reserved9, const char* reserved10,
                                   const char* reserved11);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(offsetof(IKIMAGEINFO, nWidth) == 16 && offsetof(IKIMAGEINFO, nHeight) == 20 &&
                  sizeof(IKIMAGEINFO) == 24,
              "the program reads width and height at bytes 16 and 20");
#endif

#endif
