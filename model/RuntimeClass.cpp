#include "model/RuntimeClass.h"

#include <algorithm>
#include <vector>

#include "model/Char.h"
#include "model/Item.h"
#include "model/Stamper.h"

namespace {

std::vector<const CRuntimeClass*>& Registry()
{
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

const void* ResolveClass(void*, std::string_view name, WORD schema)
{
    const CRuntimeClass* rc = CRuntimeClass::FromName(name);
    if (!rc)
        throw CArchiveException(CArchiveException::badClass);
    if (rc->m_wSchema != schema)
        throw CArchiveException(CArchiveException::badSchema);
    return rc;
}

}  // namespace

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name)
{
    for (const CRuntimeClass* rc : Registry())
        if (name == rc->m_lpszClassName)
            return rc;
    return nullptr;
}

void RegisterRuntimeClass(const CRuntimeClass* rc)
{
    auto& classes = Registry();
    if (std::find(classes.begin(), classes.end(), rc) == classes.end())
        classes.push_back(rc);
}

void RegisterModelClasses()
{
    RegisterRuntimeClass(CChar::GetThisClass());
    RegisterRuntimeClass(CItem::GetThisClass());
    RegisterRuntimeClass(CStamper::GetThisClass());
}

void WriteObject(CArchive& ar, CObject& obj)
{
    const CRuntimeClass* rc = obj.GetRuntimeClass();
    ar.WriteClass(rc, rc->m_lpszClassName, rc->m_wSchema);
    ar.MapObject();
    obj.Serialize(ar);
}

std::unique_ptr<CObject> ReadObject(CArchive& ar, const CRuntimeClass* expected)
{
    auto rc = static_cast<const CRuntimeClass*>(ar.ReadClass(ResolveClass, nullptr));
    if (rc != expected)
        throw CArchiveException(CArchiveException::badClass);
    std::unique_ptr<CObject> obj(rc->CreateObject());
    ar.MapObject();
    obj->Serialize(ar);
    return obj;
}
