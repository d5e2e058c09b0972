// The vector objects that expression nodes of the vector kinds own, reached the same way by every
// job of the node (comparison, fingerprint, validity, text, drawing, storage).
#pragma once

#include "MExpVectorBase.h"
#include "MExpression.h"
#include "MVectorVar.h"

#include <type_traits>

// Kind 42 owns an MVectorVar; kinds 43 and 44 own an MExpVector2D or MExpVector3D, which share
// everything the node asks through MExpVectorBase. Only the object of the node's own kind
// counts: one a rewrite left behind from a former kind is ignored.

inline bool isVectorKind(int kind)
{
    return kind == MExpression::VectorVariable || kind == MExpression::Vector2D ||
           kind == MExpression::Vector3D;
}

// The node's vector object as a printable; null for other kinds or a missing object.
inline const MPrintable* vectorObject(const MExpression& node)
{
    if (node.kind == MExpression::VectorVariable)
        return node.vectorVariable;
    return node.componentVector();
}

// visit(const MVectorVar&) or visit(const MExpVectorBase&) on the node's vector object; fallback
// for other kinds or a missing object.
template <typename R, typename Visit>
R visitVectorObject(const MExpression& node, R fallback, Visit visit)
{
    if (node.kind == MExpression::VectorVariable)
        return node.vectorVariable ? R(visit(*node.vectorVariable)) : fallback;
    if (const MExpVectorBase* components = node.componentVector())
        return R(visit(*components));
    return fallback;
}

// Same kind and equal objects by the objects' own equality; false when either object is missing.
inline bool vectorObjectsEqual(const MExpression& a, const MExpression& b)
{
    if (a.kind != b.kind)
        return false;
    return visitVectorObject(a, false, [&b](const auto& object) {
        using T = std::decay_t<decltype(object)>;
        const T* other = nullptr;
        if constexpr (std::is_same_v<T, MVectorVar>)
            other = b.vectorVariable;
        else
            other = b.componentVector();
        return other && object.isEqual(*other);
    });
}
