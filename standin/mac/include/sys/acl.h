#pragma once
// Stand-in: the Mac's access control lists, as far as the Mac layer reads them: whether a file
// has one. Linux keeps a file's ACL in its extended attribute "system.posix_acl_access".
typedef struct _acl* acl_t;
typedef enum { ACL_TYPE_EXTENDED = 0x00000100 } acl_type_t;

#ifdef __cplusplus
extern "C" {
#endif

// The file's ACL, or nullptr with errno ENOENT when it has none.
acl_t acl_get_file(const char* path, acl_type_t type);
int acl_free(void* object);

#ifdef __cplusplus
}
#endif
