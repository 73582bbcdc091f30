// The base of the drawing objects (pens, brushes, fonts, bitmaps, regions).
#pragma once

#include "platform/win.h"

class CDC;
namespace gdi {
struct StockObjects;
}

class CGdiObject {
public:
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() = default;

    int GetObjectType() const { return m_type; }
    // Frees the object's data; FALSE when there was none (or for a stock object).
    virtual BOOL DeleteObject() = 0;

    bool IsStock() const { return m_stock; }

protected:
    explicit CGdiObject(int type)
        : m_type(type)
    {
    }
    void MarkStock() { m_stock = true; }

private:
    friend struct gdi::StockObjects;
    int m_type;
    bool m_stock = false;
};

// The stock pens, brushes and fonts (WHITE_BRUSH ... DEFAULT_GUI_FONT); nullptr for other indexes.
CGdiObject* GetStockObject(int index);
