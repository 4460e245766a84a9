// A list page's model fields as DedeCMS's ListView makes them: through the
// model's field library, with a model that knows no document (its
// ChannelUnit is made without one).
#include "render_fixture.h"

#include <sstream>

namespace zentaro::dedecms::render::testing {
namespace {

// The custom model's table under a second model that lists its picture set:
// a page style 3 set links each picture to showphoto.php with the document.
constexpr const char* kPicturesListed = R"sql(
INSERT INTO `dede_channeltype` (id,nid,typename,addtable,fieldset,listfields,issystem,issend,arcsta,sendrank,needdes,needpic,titlename,onlyone,dfcid) VALUES
(18,'gallery','图库','dede_addonproduct','<field:pics itemname="图片" autofield="1" notsend="0" type="img" isnull="true" islist="1" default=""  maxlength="" page="">\r\n</field:pics>','pics',0,1,0,10,1,1,'标题',0,0);
INSERT INTO `dede_arctype` (`id`,`reid`,`topid`,`sortrank`,`typename`,`typedir`,`isdefault`,`defaultname`,`issend`,`channeltype`,`maxpage`,`ispart`,`corank`,`tempindex`,`templist`,`temparticle`,`namerule`,`namerule2`,`modname`,`description`,`keywords`,`seotitle`,`moresite`,`sitepath`,`siteurl`,`ishidden`,`cross`,`crossid`,`content`,`smalltypes`) VALUES
(19,0,0,40,'图库','{cmspath}/a/gallery',1,'index.html',1,18,-1,0,0,'','','','{typedir}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','','','',0,'','',0,0,'','','');
INSERT INTO `dede_arctiny` (`id`,`typeid`,`typeid2`,`arcrank`,`channel`,`senddate`,`sortrank`,`mid`) VALUES (90,19,'0',0,18,1714000000,1714000000,1);
INSERT INTO `dede_archives` (`id`,`typeid`,`typeid2`,`sortrank`,`flag`,`ismake`,`channel`,`arcrank`,`click`,`money`,`title`,`shorttitle`,`color`,`writer`,`source`,`litpic`,`pubdate`,`senddate`,`mid`,`keywords`,`lastpost`,`scores`,`goodpost`,`badpost`,`voteid`,`notpost`,`description`,`filename`,`dutyadmin`,`tackid`,`mtype`,`weight`) VALUES
(90,19,'0',1714000000,'',1,18,0,0,0,'图一','','','','','',1714000000,1714000000,1,'',0,0,0,0,0,0,'','',1,0,0,90);
INSERT INTO `dede_addonproduct` (`aid`,`typeid`,`pics`) VALUES
(90,19,'{dede:pagestyle maxwidth=''800'' ddmaxwidth=''200'' row=''3'' col=''4'' value=''3''/}{dede:img ddimg=''/d.jpg'' text=''一'' width=''100''}/p.jpg{/dede:img}');
)sql";

// Made once, on the first call, from the reference dump, the custom model dump and the statements
// above joined into one stream; the function-local static keeps the database for every later test.
site::SiteDatabase& SiteWithPicturesListed() {
    static const std::unique_ptr<site::SiteDatabase> database = [] {
        std::stringstream dump;
        // The "\n" keeps the last statement of the first dump from running into the second;
        // kPicturesListed starts with its own newline.
        dump << std::ifstream(kRenderTests / "oracle" / "site.sql", std::ios::binary).rdbuf() << "\n"
             << std::ifstream(kRenderTests / "oracle" / "custom-model.sql", std::ios::binary).rdbuf() << kPicturesListed;
        return ImportedSite(dump, "pictures-listed");
    }();
    return *database;
}

TEST(ListModelFields, APictureSetLinksToNoDocument) {
    // Channel 19 is the type added above, whose channel type 18 lists the pics field.
    RenderRequest request = OracleRequest(PageKind::List, kRenderTests / "themes" / "default" / "list_article.htm", 19);
    // The theme's list template is swapped for a minimal loop printing each row's title and pics,
    // split by '|', so only these two fields are checked.
    request.templateText = "{dede:list}[field:title/]|[field:pics/]{/dede:list}";
    const RenderResult result = RenderPage(request, SiteWithPicturesListed());
    // On a refusal the reason is printed and the page checks are skipped.
    ASSERT_TRUE(result.made) << result.refusal;
    EXPECT_NE(result.page.find("图一|"), std::string::npos) << result.page;
    // The picture links to aid=0 because the list's model has no document, with the source
    // "/p.jpg" escaped and position 0.
    EXPECT_NE(result.page.find("/plus/showphoto.php?aid=0&src=%2Fp.jpg&npos=0"), std::string::npos) << result.page;
}

}  // namespace
}  // namespace zentaro::dedecms::render::testing
