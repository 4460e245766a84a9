// A build without MariaDB Connector/C (the Windows cross build): --mysql says so.
#include "dedecms/site/mysql_site.h"

namespace zentaro::dedecms::site {

std::unique_ptr<SiteDatabase> OpenMysqlSite(const MysqlOptions&, std::string* error) {
    if (error) *error = "这个版本不能连接 MySQL（没有 MariaDB 客户端库）；请先导出数据，用 --data 读取";
    return nullptr;
}

}  // namespace zentaro::dedecms::site
