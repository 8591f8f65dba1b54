// SPDX-License-Identifier: MIT
// The vtables that a class's type_info points into, for code built with
// RTTI. Nothing calls through them: typeid's name and comparison need the
// object alone, and dynamic_cast, which would, does not link.
using slot = void (*)();

extern const slot class_type[12] asm("_ZTVN10__cxxabiv117__class_type_infoE");
extern const slot si_class_type[12] asm("_ZTVN10__cxxabiv120__si_class_type_infoE");
extern const slot vmi_class_type[12] asm("_ZTVN10__cxxabiv121__vmi_class_type_infoE");
const slot class_type[12] = {}, si_class_type[12] = {}, vmi_class_type[12] = {};
