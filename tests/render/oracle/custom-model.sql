-- A site's own content model, as DedeCMS's admin (内容模型管理, 添加字段) makes it: its row in
-- dede_channeltype, its add-on table with a field of each kind, two channels and six documents;
-- and the site's keyword links.
-- Loaded over site.sql for the cases of cases.tsv whose site is custom-model. The picture field is
-- not a list field: in a list, DedeCMS's picture field code stops on PHP 8 (README, named differences).
INSERT INTO `dede_channeltype` (id,nid,typename,addtable,addcon,mancon,editcon,useraddcon,usermancon,usereditcon,fieldset,listfields,issystem,issend,arcsta,usertype,sendrank,needdes,needpic,titlename,onlyone,dfcid) VALUES
(17,'product','产品','dede_addonproduct','archives_add.php','content_list.php','archives_edit.php','archives_add.php','content_list.php','archives_edit.php',
'<field:body itemname="详细介绍" autofield="0" notsend="0" type="htmltext" isnull="true" islist="0" default=""  maxlength="" page="split">\r\n</field:body>\r\n<field:price itemname="价格" autofield="1" notsend="0" type="float" isnull="true" islist="1" default="0"  maxlength="" page="">\r\n</field:price>\n<field:model itemname="型号" autofield="1" notsend="0" type="text" isnull="true" islist="1" default=""  maxlength="100" page="">\r\n</field:model>\n<field:pics itemname="产品图" autofield="1" notsend="0" type="img" isnull="true" islist="0" default=""  maxlength="" page="">\r\n</field:pics>\n<field:photo itemname="主图" autofield="1" notsend="0" type="imgfile" isnull="true" islist="1" default=""  maxlength="" page="">\r\n</field:photo>\n<field:manual itemname="说明书" autofield="1" notsend="0" type="addon" isnull="true" islist="0" default=""  maxlength="" page="">\r\n</field:manual>\n<field:video itemname="视频" autofield="1" notsend="0" type="media" isnull="true" islist="0" default=""  maxlength="" page="">\r\n</field:video>\n<field:color itemname="颜色" autofield="1" notsend="0" type="select" isnull="true" islist="1" default="红色,蓝色,绿色"  maxlength="" page="">\r\n</field:color>\n<field:size itemname="尺寸" autofield="1" notsend="0" type="radio" isnull="true" islist="0" default="大,中,小"  maxlength="" page="">\r\n</field:size>\n<field:features itemname="特点" autofield="1" notsend="0" type="checkbox" isnull="true" islist="1" default="防水,防尘,耐用"  maxlength="" page="">\r\n</field:features>\n<field:nativeplace itemname="产地" autofield="1" notsend="0" type="stepselect" isnull="true" islist="1" default="0"  maxlength="" page="">\r\n</field:nativeplace>\n<field:releasedate itemname="上市日期" autofield="1" notsend="0" type="datetime" isnull="true" islist="1" default=""  maxlength="" page="">\r\n</field:releasedate>\n<field:stock itemname="库存" autofield="1" notsend="0" type="int" isnull="true" islist="1" default="0"  maxlength="10" page="">\r\n</field:stock>\n<field:summary itemname="摘要" autofield="1" notsend="0" type="multitext" isnull="true" islist="0" default=""  maxlength="" page="">\r\n</field:summary>\n<field:note itemname="备注" autofield="1" notsend="0" type="textchar" isnull="true" islist="1" default=""  maxlength="" page="">\r\n</field:note>',
'price,model,photo,color,features,nativeplace,releasedate,stock,note',0,1,0,'',10,1,1,'产品名称',0,0);

CREATE TABLE `dede_addonproduct` (
  `aid` int(11) NOT NULL default '0',
  `typeid` int(11) NOT NULL default '0',
  `redirecturl` varchar(255) NOT NULL default '',
  `templet` varchar(30) NOT NULL default '',
  `userip` char(15) NOT NULL default '',
  `body` mediumtext,
  `price` float NOT NULL default '0',
  `model` varchar(100) NOT NULL default '',
  `pics` varchar(200) NOT NULL default '',
  `photo` varchar(200) NOT NULL default '',
  `manual` varchar(200) NOT NULL default '',
  `video` varchar(200) NOT NULL default '',
  `color` enum('红色','蓝色','绿色') NULL,
  `size` enum('大','中','小') NULL,
  `features` SET('防水','防尘','耐用') NULL,
  `nativeplace` char(20) NOT NULL default '0',
  `releasedate` int(11) NOT NULL default '0',
  `stock` int(11) NOT NULL default '0',
  `summary` mediumtext,
  `note` char(100) NOT NULL default '',
  PRIMARY KEY  (`aid`), KEY `typeid` (`typeid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_arctype` (`id`,`reid`,`topid`,`sortrank`,`typename`,`typedir`,`isdefault`,`defaultname`,`issend`,`channeltype`,`maxpage`,`ispart`,`corank`,`tempindex`,`templist`,`temparticle`,`namerule`,`namerule2`,`modname`,`description`,`keywords`,`seotitle`,`moresite`,`sitepath`,`siteurl`,`ishidden`,`cross`,`crossid`,`content`,`smalltypes`) VALUES
(14,0,0,20,'产品库','{cmspath}/a/goods',1,'index.html',1,17,-1,0,0,'{style}/index_product.htm','{style}/list_product.htm','{style}/article_product.htm','{typedir}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','产品库栏目','产品','产品库',0,'','',0,0,'','',''),
(15,14,14,1,'家用设备','{cmspath}/a/goods/home',1,'index.html',1,17,-1,0,0,'{style}/index_product.htm','{style}/list_product.htm','{style}/article_product.htm','{typedir}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','家用设备','家用','家用设备',0,'','',0,0,'','',''),
(16,14,14,2,'工业设备','{cmspath}/a/goods/industry',0,'index.html',1,17,-1,0,0,'{style}/index_product.htm','{style}/list_product.htm','{style}/article_product.htm','{typedir}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','工业设备','工业','工业设备',0,'','',0,0,'','','');

INSERT INTO `dede_arctiny` (`id`,`typeid`,`typeid2`,`arcrank`,`channel`,`senddate`,`sortrank`,`mid`) VALUES
(70,15,'0',0,17,1714000000,1714000000,1),
(71,15,'0',0,17,1714100000,1714100000,1),
(72,15,'0',0,17,1714200000,1714200000,1),
(73,16,'0',0,17,1714300000,1714300000,1),
(74,16,'0',0,17,1714400000,1714400000,1),
(75,16,'0',-1,17,1714500000,1714500000,1);

INSERT INTO `dede_archives` (`id`,`typeid`,`typeid2`,`sortrank`,`flag`,`ismake`,`channel`,`arcrank`,`click`,`money`,`title`,`shorttitle`,`color`,`writer`,`source`,`litpic`,`pubdate`,`senddate`,`mid`,`keywords`,`lastpost`,`scores`,`goodpost`,`badpost`,`voteid`,`notpost`,`description`,`filename`,`dutyadmin`,`tackid`,`mtype`,`weight`) VALUES
(70,15,'0',1714000000,'c,p',1,17,0,120,0,'智能空气净化器 A1','净化器','','','','/uploads/allimg/240425/1-A1.jpg',1714000000,1714000000,1,'净化器',0,0,0,0,0,0,'家用智能空气净化器。','',1,0,0,70),
(71,15,'0',1714100000,'',1,17,0,45,0,'静音加湿器 H2','','','','','',1714100000,1714100000,1,'加湿器',0,0,0,0,0,0,'静音加湿器。','',1,0,0,71),
(72,15,'0',1714200000,'h',1,17,0,300,0,'扫地机器人 R3','','#FF0000','','','/uploads/allimg/240427/1-R3.png',1714200000,1714200000,1,'扫地机',0,0,0,0,0,0,'','',1,0,0,72),
(73,16,'0',1714300000,'',1,17,0,8,0,'工业除尘器 D100','','','','','',1714300000,1714300000,1,'',0,0,0,0,0,0,'工业除尘。','',1,0,0,73),
(74,16,'0',1714400000,'p',1,17,0,99,0,'变频水泵 P7','','','','','/uploads/allimg/240429/1-P7.jpg',1714400000,1714400000,1,'水泵',0,0,0,0,0,0,'变频水泵，节能。','',1,0,0,74),
(75,16,'0',1714500000,'',1,17,-1,0,0,'待审核产品','','','','','',1714500000,1714500000,1,'',0,0,0,0,0,0,'','',1,0,0,75);

INSERT INTO `dede_addonproduct` (`aid`,`typeid`,`redirecturl`,`templet`,`userip`,`body`,`price`,`model`,`pics`,`photo`,`manual`,`video`,`color`,`size`,`features`,`nativeplace`,`releasedate`,`stock`,`summary`,`note`) VALUES
(70,15,'','','127.0.0.1','<p>净化器详细介绍，见<a href="/p/A1">净化器说明</a>。</p>#p#第二页#e#<p>第二页的净化器参数。</p>',1999.5,'A1-2024','{dede:img text=\'正面\' width=\'800\' height=\'600\'} /uploads/allimg/240425/1-A1-big.jpg {/dede:img}','/uploads/allimg/240425/1-A1.jpg','/uploads/soft/240425/A1-manual.pdf','/uploads/media/240425/A1.mp4','蓝色','中','防水,耐用','16015.1',1713974400,35,'适合 30 平米\r\n低噪音','热销'),
(71,15,'','','127.0.0.1','<p>加湿器介绍</p>',299,'H2','','','','','红色','小','','0',0,0,'',''),
(72,15,'','','127.0.0.1','<p>扫地机器人</p>',2599.99,'R3 Pro','{dede:img text=\'\' width=\'270\' height=\'129\'} /uploads/allimg/240427/1-R3.png {/dede:img}','/uploads/allimg/240427/1-R3.png','','','绿色','大','防水,防尘,耐用','17000',1714150000,12,'<b>自动回充</b>','新品'),
(73,16,'','','127.0.0.1','',0,'','','','','',NULL,NULL,NULL,'0',0,0,NULL,''),
(74,16,'','','127.0.0.1','<p>水泵</p>',880,'P7',' /uploads/allimg/240429/1-P7.jpg ','','http://cdn.example.com/p7.pdf','','蓝色','中','防尘','16015',1714300000,3,'节能',''),
(75,16,'','','127.0.0.1','',1,'X','','','','','红色','大','','0',0,0,'','');

-- A single-table model's channel (分类信息, DedeCMS's own model -8): its documents are in arctiny
-- and dede_addoninfos only, with linked-choice fields (地区, 信息类型) of three levels.
INSERT INTO `dede_arctype` (`id`,`reid`,`topid`,`sortrank`,`typename`,`typedir`,`isdefault`,`defaultname`,`issend`,`channeltype`,`maxpage`,`ispart`,`corank`,`tempindex`,`templist`,`temparticle`,`namerule`,`namerule2`,`modname`,`description`,`keywords`,`seotitle`,`moresite`,`sitepath`,`siteurl`,`ishidden`,`cross`,`crossid`,`content`,`smalltypes`) VALUES
(17,0,0,30,'分类信息','{cmspath}/a/infos',1,'index.html',1,-8,-1,0,0,'{style}/index_infos.htm','{style}/list_infos.htm','{style}/article_infos.htm','{typedir}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','分类信息','信息','分类信息',0,'','',0,0,'','','');
INSERT INTO `dede_arctiny` (`id`,`typeid`,`typeid2`,`arcrank`,`channel`,`senddate`,`sortrank`,`mid`) VALUES
(80,17,'0',0,-8,1715000000,1715000000,1),
(81,17,'0',0,-8,1715100000,1715100000,1),
(82,17,'0',0,-8,1715200000,1715200000,1);
INSERT INTO `dede_addoninfos` (`aid`,`typeid`,`channel`,`arcrank`,`mid`,`click`,`title`,`litpic`,`userip`,`senddate`,`flag`,`lastpost`,`scores`,`goodpost`,`badpost`,`nativeplace`,`infotype`,`body`,`endtime`,`tel`,`email`,`address`,`linkman`) VALUES
(80,17,-8,0,1,10,'出租两室一厅','','127.0.0.1',1715000000,'',0,0,0,0,16015,'1001','<p>近地铁</p>',1720000000,'010-1234','a@example.com','北京路 1 号','张先生'),
(81,17,-8,0,1,3,'求购二手电脑','/uploads/allimg/a.jpg','127.0.0.1',1715100000,'p',0,0,0,0,17000,'502','<p>预算 2000</p>',0,'','','',''),
(82,17,-8,0,1,0,'招聘前端','','127.0.0.1',1715200000,NULL,0,0,0,0,0,'2501.001','',1716000000,'','','','李女士');

-- Keyword links (关键词替换, on in the reference site, two a keyword): only rows with a link and sta 1 count.
INSERT INTO `dede_keywords` (`keyword`,`rank`,`sta`,`rpurl`) VALUES
('净化器',20,1,'/tags/jhq/'),('参数',20,1,'/tags/cs/'),('介绍',30,0,'/off/'),('说明',10,1,''),('A1',5,1,'/tags/a1/');
