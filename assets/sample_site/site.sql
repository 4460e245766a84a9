-- 青岚网络: the sample site built into zentaro-preview. Written by
-- tools/sample_site/make_sample_site.py; change that, not this file.
SET NAMES utf8;

DROP TABLE IF EXISTS `dede_addonarticle`;
CREATE TABLE `dede_addonarticle` (
  `aid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `body` mediumtext DEFAULT NULL,
  `redirecturl` varchar(255) NOT NULL DEFAULT '',
  `templet` varchar(30) NOT NULL DEFAULT '',
  `userip` char(15) NOT NULL DEFAULT '',
  PRIMARY KEY (`aid`),
  KEY `typeid` (`typeid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_addonarticle` VALUES
(1,3,'<p>标题写得简短明白，列表页才好看。先做出一个能用的版本，再一点点打磨细节。</p><p>模板写完以后，用检查工具再过一遍。先做出一个能用的版本，再一点点打磨细节。</p><p>上线之前，我们会在多种设备上逐页检查。先做出一个能用的版本，再一点点打磨细节。</p>','','','127.0.0.1'),
(2,8,'<p>标题写得简短明白，列表页才好看。先做出一个能用的版本，再一点点打磨细节。先做出一个能用的版本，再一点点打磨细节。模板里的每个标签都应当有明确的用途。</p><p>标题写得简短明白，列表页才好看。颜色和字体的选择要服务于内容，而不是相反。</p><p>模板写完以后，用检查工具再过一遍。好的网站首先要让访客很快找到想要的内容。颜色和字体的选择要服务于内容，而不是相反。</p><p>模板写完以后，用检查工具再过一遍。好的网站首先要让访客很快找到想要的内容。客户的反馈是改进设计最直接的依据。</p>','','','127.0.0.1'),
(3,8,'<p>图片要压缩到合适的大小，页面才会打开得快。上线之前，我们会在多种设备上逐页检查。好的网站首先要让访客很快找到想要的内容。客户的反馈是改进设计最直接的依据。</p><p>好的网站首先要让访客很快找到想要的内容。先做出一个能用的版本，再一点点打磨细节。好的网站首先要让访客很快找到想要的内容。先做出一个能用的版本，再一点点打磨细节。</p>','','','127.0.0.1'),
(4,2,'<p>模板里的每个标签都应当有明确的用途。模板写完以后，用检查工具再过一遍。颜色和字体的选择要服务于内容，而不是相反。颜色和字体的选择要服务于内容，而不是相反。</p><p>颜色和字体的选择要服务于内容，而不是相反。模板里的每个标签都应当有明确的用途。</p>','','','127.0.0.1'),
(5,8,'<p>栏目结构清楚，后台维护也会轻松很多。上线之前，我们会在多种设备上逐页检查。图片要压缩到合适的大小，页面才会打开得快。上线之前，我们会在多种设备上逐页检查。</p><p>栏目结构清楚，后台维护也会轻松很多。上线之前，我们会在多种设备上逐页检查。客户的反馈是改进设计最直接的依据。模板写完以后，用检查工具再过一遍。</p><p>模板里的每个标签都应当有明确的用途。好的网站首先要让访客很快找到想要的内容。栏目结构清楚，后台维护也会轻松很多。</p>','','','127.0.0.1'),
(6,3,'<p>图片要压缩到合适的大小，页面才会打开得快。栏目结构清楚，后台维护也会轻松很多。上线之前，我们会在多种设备上逐页检查。</p><p>上线之前，我们会在多种设备上逐页检查。客户的反馈是改进设计最直接的依据。颜色和字体的选择要服务于内容，而不是相反。</p>','','','127.0.0.1'),
(7,8,'<p>颜色和字体的选择要服务于内容，而不是相反。好的网站首先要让访客很快找到想要的内容。</p><p>客户的反馈是改进设计最直接的依据。先做出一个能用的版本，再一点点打磨细节。客户的反馈是改进设计最直接的依据。模板写完以后，用检查工具再过一遍。</p><p>先做出一个能用的版本，再一点点打磨细节。客户的反馈是改进设计最直接的依据。颜色和字体的选择要服务于内容，而不是相反。</p><p>好的网站首先要让访客很快找到想要的内容。图片要压缩到合适的大小，页面才会打开得快。客户的反馈是改进设计最直接的依据。模板写完以后，用检查工具再过一遍。</p>','','','127.0.0.1'),
(8,3,'<p>上线之前，我们会在多种设备上逐页检查。模板里的每个标签都应当有明确的用途。图片要压缩到合适的大小，页面才会打开得快。</p><p>标题写得简短明白，列表页才好看。好的网站首先要让访客很快找到想要的内容。模板里的每个标签都应当有明确的用途。</p>','','','127.0.0.1'),
(9,2,'<p>模板里的每个标签都应当有明确的用途。先做出一个能用的版本，再一点点打磨细节。</p><p>好的网站首先要让访客很快找到想要的内容。模板里的每个标签都应当有明确的用途。</p><p>上线之前，我们会在多种设备上逐页检查。先做出一个能用的版本，再一点点打磨细节。模板里的每个标签都应当有明确的用途。</p><p>模板写完以后，用检查工具再过一遍。模板里的每个标签都应当有明确的用途。上线之前，我们会在多种设备上逐页检查。模板写完以后，用检查工具再过一遍。</p>','','','127.0.0.1'),
(10,8,'<p>模板里的每个标签都应当有明确的用途。模板里的每个标签都应当有明确的用途。客户的反馈是改进设计最直接的依据。</p><p>颜色和字体的选择要服务于内容，而不是相反。上线之前，我们会在多种设备上逐页检查。先做出一个能用的版本，再一点点打磨细节。先做出一个能用的版本，再一点点打磨细节。</p>','','','127.0.0.1'),
(11,8,'<p>客户的反馈是改进设计最直接的依据。客户的反馈是改进设计最直接的依据。客户的反馈是改进设计最直接的依据。</p><p>标题写得简短明白，列表页才好看。客户的反馈是改进设计最直接的依据。上线之前，我们会在多种设备上逐页检查。</p>','','','127.0.0.1'),
(12,3,'<p>颜色和字体的选择要服务于内容，而不是相反。上线之前，我们会在多种设备上逐页检查。颜色和字体的选择要服务于内容，而不是相反。颜色和字体的选择要服务于内容，而不是相反。</p><p>上线之前，我们会在多种设备上逐页检查。标题写得简短明白，列表页才好看。上线之前，我们会在多种设备上逐页检查。</p>','','','127.0.0.1'),
(13,8,'<p>模板里的每个标签都应当有明确的用途。模板写完以后，用检查工具再过一遍。好的网站首先要让访客很快找到想要的内容。</p><p>标题写得简短明白，列表页才好看。上线之前，我们会在多种设备上逐页检查。</p>','','','127.0.0.1'),
(14,2,'<p>模板里的每个标签都应当有明确的用途。标题写得简短明白，列表页才好看。客户的反馈是改进设计最直接的依据。</p><p>模板里的每个标签都应当有明确的用途。图片要压缩到合适的大小，页面才会打开得快。标题写得简短明白，列表页才好看。客户的反馈是改进设计最直接的依据。</p>','','','127.0.0.1'),
(15,2,'<p>标题写得简短明白，列表页才好看。图片要压缩到合适的大小，页面才会打开得快。</p><p>栏目结构清楚，后台维护也会轻松很多。客户的反馈是改进设计最直接的依据。模板写完以后，用检查工具再过一遍。客户的反馈是改进设计最直接的依据。</p>','','','127.0.0.1'),
(16,2,'<p>图片要压缩到合适的大小，页面才会打开得快。客户的反馈是改进设计最直接的依据。先做出一个能用的版本，再一点点打磨细节。客户的反馈是改进设计最直接的依据。</p><p>栏目结构清楚，后台维护也会轻松很多。先做出一个能用的版本，再一点点打磨细节。颜色和字体的选择要服务于内容，而不是相反。好的网站首先要让访客很快找到想要的内容。</p><p>标题写得简短明白，列表页才好看。客户的反馈是改进设计最直接的依据。好的网站首先要让访客很快找到想要的内容。图片要压缩到合适的大小，页面才会打开得快。</p>','','','127.0.0.1'),
(17,3,'<p>模板里的每个标签都应当有明确的用途。颜色和字体的选择要服务于内容，而不是相反。</p><p>客户的反馈是改进设计最直接的依据。图片要压缩到合适的大小，页面才会打开得快。客户的反馈是改进设计最直接的依据。</p><p>模板写完以后，用检查工具再过一遍。模板里的每个标签都应当有明确的用途。上线之前，我们会在多种设备上逐页检查。</p><p>标题写得简短明白，列表页才好看。模板里的每个标签都应当有明确的用途。上线之前，我们会在多种设备上逐页检查。</p>','','','127.0.0.1'),
(18,8,'<p>图片要压缩到合适的大小，页面才会打开得快。先做出一个能用的版本，再一点点打磨细节。模板里的每个标签都应当有明确的用途。图片要压缩到合适的大小，页面才会打开得快。</p><p>先做出一个能用的版本，再一点点打磨细节。标题写得简短明白，列表页才好看。模板里的每个标签都应当有明确的用途。</p><p>图片要压缩到合适的大小，页面才会打开得快。上线之前，我们会在多种设备上逐页检查。先做出一个能用的版本，再一点点打磨细节。标题写得简短明白，列表页才好看。</p>','','','127.0.0.1'),
(19,8,'<p>客户的反馈是改进设计最直接的依据。客户的反馈是改进设计最直接的依据。栏目结构清楚，后台维护也会轻松很多。模板写完以后，用检查工具再过一遍。</p><p>好的网站首先要让访客很快找到想要的内容。模板写完以后，用检查工具再过一遍。上线之前，我们会在多种设备上逐页检查。图片要压缩到合适的大小，页面才会打开得快。</p><p>模板里的每个标签都应当有明确的用途。颜色和字体的选择要服务于内容，而不是相反。</p>','','','127.0.0.1'),
(20,2,'<p>先做出一个能用的版本，再一点点打磨细节。先做出一个能用的版本，再一点点打磨细节。客户的反馈是改进设计最直接的依据。客户的反馈是改进设计最直接的依据。</p><p>模板里的每个标签都应当有明确的用途。图片要压缩到合适的大小，页面才会打开得快。颜色和字体的选择要服务于内容，而不是相反。好的网站首先要让访客很快找到想要的内容。</p>','','','127.0.0.1'),
(21,2,'<p>好的网站首先要让访客很快找到想要的内容。好的网站首先要让访客很快找到想要的内容。</p><p>栏目结构清楚，后台维护也会轻松很多。先做出一个能用的版本，再一点点打磨细节。上线之前，我们会在多种设备上逐页检查。</p><p>好的网站首先要让访客很快找到想要的内容。上线之前，我们会在多种设备上逐页检查。上线之前，我们会在多种设备上逐页检查。</p>','','','127.0.0.1'),
(22,8,'<p>模板里的每个标签都应当有明确的用途。模板里的每个标签都应当有明确的用途。</p><p>模板里的每个标签都应当有明确的用途。图片要压缩到合适的大小，页面才会打开得快。</p><p>先做出一个能用的版本，再一点点打磨细节。上线之前，我们会在多种设备上逐页检查。</p><p>颜色和字体的选择要服务于内容，而不是相反。颜色和字体的选择要服务于内容，而不是相反。标题写得简短明白，列表页才好看。</p>','','','127.0.0.1'),
(23,8,'<p>标题写得简短明白，列表页才好看。颜色和字体的选择要服务于内容，而不是相反。先做出一个能用的版本，再一点点打磨细节。</p><p>模板里的每个标签都应当有明确的用途。先做出一个能用的版本，再一点点打磨细节。模板写完以后，用检查工具再过一遍。</p>#p#写模板之前#e#<p>图片要压缩到合适的大小，页面才会打开得快。客户的反馈是改进设计最直接的依据。栏目结构清楚，后台维护也会轻松很多。</p><p>客户的反馈是改进设计最直接的依据。模板里的每个标签都应当有明确的用途。标题写得简短明白，列表页才好看。</p>#p#检查与上线#e#<p>颜色和字体的选择要服务于内容，而不是相反。上线之前，我们会在多种设备上逐页检查。上线之前，我们会在多种设备上逐页检查。</p><p>标题写得简短明白，列表页才好看。模板里的每个标签都应当有明确的用途。模板里的每个标签都应当有明确的用途。</p>','','','127.0.0.1'),
(24,8,'<p>上线之前，我们会在多种设备上逐页检查。好的网站首先要让访客很快找到想要的内容。颜色和字体的选择要服务于内容，而不是相反。</p><p>栏目结构清楚，后台维护也会轻松很多。先做出一个能用的版本，再一点点打磨细节。</p>','','','127.0.0.1'),
(25,3,'<p>上线之前，我们会在多种设备上逐页检查。模板写完以后，用检查工具再过一遍。</p><p>客户的反馈是改进设计最直接的依据。好的网站首先要让访客很快找到想要的内容。标题写得简短明白，列表页才好看。</p><p>标题写得简短明白，列表页才好看。先做出一个能用的版本，再一点点打磨细节。先做出一个能用的版本，再一点点打磨细节。模板写完以后，用检查工具再过一遍。</p>','','','127.0.0.1'),
(26,2,'<p>标题写得简短明白，列表页才好看。模板写完以后，用检查工具再过一遍。标题写得简短明白，列表页才好看。模板写完以后，用检查工具再过一遍。</p><p>图片要压缩到合适的大小，页面才会打开得快。栏目结构清楚，后台维护也会轻松很多。</p>','','','127.0.0.1'),
(27,2,'<p>客户的反馈是改进设计最直接的依据。客户的反馈是改进设计最直接的依据。模板里的每个标签都应当有明确的用途。栏目结构清楚，后台维护也会轻松很多。</p><p>标题写得简短明白，列表页才好看。图片要压缩到合适的大小，页面才会打开得快。栏目结构清楚，后台维护也会轻松很多。模板里的每个标签都应当有明确的用途。</p>','','','127.0.0.1'),
(28,8,'<p>好的网站首先要让访客很快找到想要的内容。标题写得简短明白，列表页才好看。图片要压缩到合适的大小，页面才会打开得快。先做出一个能用的版本，再一点点打磨细节。</p><p>标题写得简短明白，列表页才好看。好的网站首先要让访客很快找到想要的内容。颜色和字体的选择要服务于内容，而不是相反。</p>','','','127.0.0.1'),
(29,2,'<p>模板写完以后，用检查工具再过一遍。栏目结构清楚，后台维护也会轻松很多。</p><p>上线之前，我们会在多种设备上逐页检查。颜色和字体的选择要服务于内容，而不是相反。</p><p>颜色和字体的选择要服务于内容，而不是相反。颜色和字体的选择要服务于内容，而不是相反。</p>','','','127.0.0.1'),
(30,2,'<p>模板里的每个标签都应当有明确的用途。先做出一个能用的版本，再一点点打磨细节。</p><p>颜色和字体的选择要服务于内容，而不是相反。模板写完以后，用检查工具再过一遍。</p>','','','127.0.0.1'),
(31,3,'<p>模板里的每个标签都应当有明确的用途。颜色和字体的选择要服务于内容，而不是相反。上线之前，我们会在多种设备上逐页检查。</p><p>好的网站首先要让访客很快找到想要的内容。图片要压缩到合适的大小，页面才会打开得快。</p><p>好的网站首先要让访客很快找到想要的内容。模板写完以后，用检查工具再过一遍。</p><p>客户的反馈是改进设计最直接的依据。先做出一个能用的版本，再一点点打磨细节。客户的反馈是改进设计最直接的依据。</p>','','','127.0.0.1'),
(32,3,'<p>栏目结构清楚，后台维护也会轻松很多。标题写得简短明白，列表页才好看。上线之前，我们会在多种设备上逐页检查。客户的反馈是改进设计最直接的依据。</p><p>颜色和字体的选择要服务于内容，而不是相反。标题写得简短明白，列表页才好看。客户的反馈是改进设计最直接的依据。客户的反馈是改进设计最直接的依据。</p><p>模板写完以后，用检查工具再过一遍。标题写得简短明白，列表页才好看。好的网站首先要让访客很快找到想要的内容。标题写得简短明白，列表页才好看。</p><p>上线之前，我们会在多种设备上逐页检查。先做出一个能用的版本，再一点点打磨细节。</p>','','','127.0.0.1'),
(33,3,'<p>客户的反馈是改进设计最直接的依据。上线之前，我们会在多种设备上逐页检查。</p><p>模板写完以后，用检查工具再过一遍。客户的反馈是改进设计最直接的依据。</p>','','','127.0.0.1'),
(34,3,'<p>模板里的每个标签都应当有明确的用途。模板里的每个标签都应当有明确的用途。客户的反馈是改进设计最直接的依据。</p><p>图片要压缩到合适的大小，页面才会打开得快。上线之前，我们会在多种设备上逐页检查。先做出一个能用的版本，再一点点打磨细节。</p>','','','127.0.0.1'),
(35,8,'<p>颜色和字体的选择要服务于内容，而不是相反。标题写得简短明白，列表页才好看。</p><p>上线之前，我们会在多种设备上逐页检查。模板里的每个标签都应当有明确的用途。</p><p>图片要压缩到合适的大小，页面才会打开得快。标题写得简短明白，列表页才好看。</p><p>标题写得简短明白，列表页才好看。模板写完以后，用检查工具再过一遍。上线之前，我们会在多种设备上逐页检查。</p>','','','127.0.0.1'),
(36,2,'<p>颜色和字体的选择要服务于内容，而不是相反。先做出一个能用的版本，再一点点打磨细节。标题写得简短明白，列表页才好看。</p><p>栏目结构清楚，后台维护也会轻松很多。模板写完以后，用检查工具再过一遍。先做出一个能用的版本，再一点点打磨细节。</p><p>先做出一个能用的版本，再一点点打磨细节。颜色和字体的选择要服务于内容，而不是相反。</p><p>先做出一个能用的版本，再一点点打磨细节。图片要压缩到合适的大小，页面才会打开得快。</p>','','','127.0.0.1'),
(37,3,'<p>栏目结构清楚，后台维护也会轻松很多。上线之前，我们会在多种设备上逐页检查。模板写完以后，用检查工具再过一遍。模板里的每个标签都应当有明确的用途。</p><p>先做出一个能用的版本，再一点点打磨细节。颜色和字体的选择要服务于内容，而不是相反。颜色和字体的选择要服务于内容，而不是相反。</p><p>上线之前，我们会在多种设备上逐页检查。先做出一个能用的版本，再一点点打磨细节。</p>','','','127.0.0.1'),
(38,3,'<p>先做出一个能用的版本，再一点点打磨细节。颜色和字体的选择要服务于内容，而不是相反。</p><p>模板写完以后，用检查工具再过一遍。好的网站首先要让访客很快找到想要的内容。先做出一个能用的版本，再一点点打磨细节。上线之前，我们会在多种设备上逐页检查。</p><p>客户的反馈是改进设计最直接的依据。上线之前，我们会在多种设备上逐页检查。</p><p>客户的反馈是改进设计最直接的依据。模板里的每个标签都应当有明确的用途。栏目结构清楚，后台维护也会轻松很多。</p>','','','127.0.0.1'),
(48,2,'<p>审核以后才会显示。</p>','','','127.0.0.1');

DROP TABLE IF EXISTS `dede_addonimages`;
CREATE TABLE `dede_addonimages` (
  `aid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `pagestyle` smallint(6) NOT NULL DEFAULT 1,
  `maxwidth` smallint(6) NOT NULL DEFAULT 600,
  `imgurls` text DEFAULT NULL,
  `row` smallint(6) NOT NULL DEFAULT 0,
  `col` smallint(6) NOT NULL DEFAULT 0,
  `isrm` smallint(6) NOT NULL DEFAULT 0,
  `ddmaxwidth` smallint(6) NOT NULL DEFAULT 200,
  `pagepicnum` smallint(6) NOT NULL DEFAULT 12,
  `templet` varchar(30) NOT NULL DEFAULT '',
  `userip` char(15) NOT NULL DEFAULT '',
  `redirecturl` varchar(255) NOT NULL DEFAULT '',
  `body` mediumtext DEFAULT NULL,
  PRIMARY KEY (`aid`),
  KEY `imagesMain` (`typeid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_addonimages` VALUES
(39,5,2,800,'{dede:pagestyle maxwidth=\'800\' pagepicnum=\'12\' ddmaxwidth=\'200\' row=\'3\' col=\'4\' value=\'2\'/}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w39-1-lp.svg\' text=\'学校官网改版之1\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w39-1.svg {/dede:img}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w39-2-lp.svg\' text=\'学校官网改版之2\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w39-2.svg {/dede:img}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w39-3-lp.svg\' text=\'学校官网改版之3\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w39-3.svg {/dede:img}\r\n',3,4,0,200,12,'','127.0.0.1','','<p>学校官网改版：青岚网络的作品，共三张图。</p>'),
(40,5,2,800,'{dede:pagestyle maxwidth=\'800\' pagepicnum=\'12\' ddmaxwidth=\'200\' row=\'3\' col=\'4\' value=\'2\'/}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w40-1-lp.svg\' text=\'餐厅预约网站之1\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w40-1.svg {/dede:img}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w40-2-lp.svg\' text=\'餐厅预约网站之2\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w40-2.svg {/dede:img}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w40-3-lp.svg\' text=\'餐厅预约网站之3\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w40-3.svg {/dede:img}\r\n',3,4,0,200,12,'','127.0.0.1','','<p>餐厅预约网站：青岚网络的作品，共三张图。</p>'),
(41,5,2,800,'{dede:pagestyle maxwidth=\'800\' pagepicnum=\'12\' ddmaxwidth=\'200\' row=\'3\' col=\'4\' value=\'2\'/}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w41-1-lp.svg\' text=\'摄影师作品集之1\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w41-1.svg {/dede:img}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w41-2-lp.svg\' text=\'摄影师作品集之2\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w41-2.svg {/dede:img}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w41-3-lp.svg\' text=\'摄影师作品集之3\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w41-3.svg {/dede:img}\r\n',3,4,0,200,12,'','127.0.0.1','','<p>摄影师作品集：青岚网络的作品，共三张图。</p>'),
(42,6,2,800,'{dede:pagestyle maxwidth=\'800\' pagepicnum=\'12\' ddmaxwidth=\'200\' row=\'3\' col=\'4\' value=\'2\'/}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w42-1-lp.svg\' text=\'咖啡品牌标志之1\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w42-1.svg {/dede:img}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w42-2-lp.svg\' text=\'咖啡品牌标志之2\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w42-2.svg {/dede:img}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w42-3-lp.svg\' text=\'咖啡品牌标志之3\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w42-3.svg {/dede:img}\r\n',3,4,0,200,12,'','127.0.0.1','','<p>咖啡品牌标志：青岚网络的作品，共三张图。</p>'),
(43,6,2,800,'{dede:pagestyle maxwidth=\'800\' pagepicnum=\'12\' ddmaxwidth=\'200\' row=\'3\' col=\'4\' value=\'2\'/}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w43-1-lp.svg\' text=\'书店视觉系统之1\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w43-1.svg {/dede:img}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w43-2-lp.svg\' text=\'书店视觉系统之2\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w43-2.svg {/dede:img}\r\n{dede:img ddimg=\'/uploads/allimg/sample/w43-3-lp.svg\' text=\'书店视觉系统之3\' width=\'800\' height=\'600\'} /uploads/allimg/sample/w43-3.svg {/dede:img}\r\n',3,4,0,200,12,'','127.0.0.1','','<p>书店视觉系统：青岚网络的作品，共三张图。</p>');

DROP TABLE IF EXISTS `dede_addoninfos`;
CREATE TABLE `dede_addoninfos` (
  `aid` int(11) NOT NULL DEFAULT 0,
  `typeid` int(11) NOT NULL DEFAULT 0,
  `channel` smallint(6) NOT NULL DEFAULT 0,
  `arcrank` smallint(6) NOT NULL DEFAULT 0,
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `click` int(10) unsigned NOT NULL DEFAULT 0,
  `title` varchar(60) NOT NULL DEFAULT '',
  `litpic` varchar(60) NOT NULL DEFAULT '',
  `userip` varchar(15) NOT NULL DEFAULT ' ',
  `senddate` int(11) NOT NULL DEFAULT 0,
  `flag` set('c','h','p','f','s','j','a','b') DEFAULT NULL,
  `lastpost` int(10) unsigned NOT NULL DEFAULT 0,
  `scores` mediumint(8) NOT NULL DEFAULT 0,
  `goodpost` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `badpost` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `nativeplace` smallint(5) unsigned NOT NULL DEFAULT 0,
  `infotype` char(20) NOT NULL DEFAULT '0',
  `body` mediumtext DEFAULT NULL,
  `endtime` int(11) NOT NULL DEFAULT 0,
  `tel` varchar(50) NOT NULL DEFAULT '',
  `email` varchar(50) NOT NULL DEFAULT '',
  `address` varchar(100) NOT NULL DEFAULT '',
  `linkman` varchar(50) NOT NULL DEFAULT '',
  PRIMARY KEY (`aid`),
  KEY `channel` (`channel`,`arcrank`,`mid`,`click`,`title`,`litpic`,`senddate`,`flag`,`endtime`),
  KEY `typeid` (`typeid`,`nativeplace`,`infotype`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_addonshop`;
CREATE TABLE `dede_addonshop` (
  `aid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `body` mediumtext DEFAULT NULL,
  `price` float NOT NULL DEFAULT 0,
  `trueprice` float NOT NULL DEFAULT 0,
  `brand` varchar(250) NOT NULL DEFAULT '',
  `units` varchar(250) NOT NULL DEFAULT '',
  `templet` varchar(30) NOT NULL,
  `userip` char(15) NOT NULL,
  `redirecturl` varchar(255) NOT NULL,
  `vocation` char(20) NOT NULL DEFAULT '0',
  `infotype` char(20) NOT NULL DEFAULT '0',
  `uptime` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`aid`),
  KEY `typeid` (`typeid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_addonsoft`;
CREATE TABLE `dede_addonsoft` (
  `aid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `filetype` varchar(10) NOT NULL DEFAULT '',
  `language` varchar(10) NOT NULL DEFAULT '',
  `softtype` varchar(10) NOT NULL DEFAULT '',
  `accredit` varchar(10) NOT NULL DEFAULT '',
  `os` varchar(30) NOT NULL DEFAULT '',
  `softrank` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `officialUrl` varchar(30) NOT NULL DEFAULT '',
  `officialDemo` varchar(50) NOT NULL DEFAULT '',
  `softsize` varchar(10) NOT NULL DEFAULT '',
  `softlinks` text DEFAULT NULL,
  `introduce` text DEFAULT NULL,
  `daccess` smallint(5) NOT NULL DEFAULT 0,
  `needmoney` smallint(5) NOT NULL DEFAULT 0,
  `templet` varchar(30) NOT NULL DEFAULT '',
  `userip` char(15) NOT NULL DEFAULT '',
  `redirecturl` varchar(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`aid`),
  KEY `softMain` (`typeid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_addonsoft` VALUES
(44,7,'.zip','简体中文','国产软件','免费软件','Windows/macOS/Linux',4,'http://www.qinglan.example','','2.4 MB','{dede:link islocal=\'1\' text=\'本地下载\'} /uploads/soft/sample/44.zip {/dede:link}\r\n','<p>青岚企业模板 1.0，免费软件，大小 2.4 MB。</p>',0,0,'','127.0.0.1',''),
(45,7,'.pdf','简体中文','国产软件','免费软件','Windows/macOS/Linux',5,'http://www.qinglan.example','','320 KB','{dede:link islocal=\'1\' text=\'本地下载\'} /uploads/soft/sample/45.pdf {/dede:link}\r\n','<p>模板检查清单，免费软件，大小 320 KB。</p>',0,0,'','127.0.0.1',''),
(46,7,'.zip','简体中文','国产软件','共享软件','Windows/macOS/Linux',3,'http://www.qinglan.example','','8.1 MB','{dede:link islocal=\'1\' text=\'本地下载\'} /uploads/soft/sample/46.zip {/dede:link}\r\n','<p>图标素材包，共享软件，大小 8.1 MB。</p>',0,0,'','127.0.0.1','');

DROP TABLE IF EXISTS `dede_addonspec`;
CREATE TABLE `dede_addonspec` (
  `aid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `note` text DEFAULT NULL,
  `templet` varchar(30) NOT NULL DEFAULT '',
  `userip` char(15) NOT NULL DEFAULT '',
  `redirecturl` varchar(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`aid`),
  KEY `typeid` (`typeid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_addonspec` VALUES
(47,11,'{dede:specnote imgheight=\'90\' imgwidth=\'120\' infolen=\'160\' titlelen=\'60\' col=\'1\' idlist=\'2,3,5,7\' name=\'入门必读\' noteid=\'basics\' isauto=\'0\' rownum=\'0\' keywords=\'\' typeid=\'0\'}\r\n<li><a href="[field:arcurl/]">[field:title/]</a></li>\r\n{/dede:specnote}\r\n{dede:specnote imgheight=\'90\' imgwidth=\'120\' infolen=\'160\' titlelen=\'60\' col=\'1\' idlist=\'\' name=\'最新教程\' noteid=\'latest\' isauto=\'1\' rownum=\'4\' keywords=\'\' typeid=\'8\'}\r\n<li><a href="[field:arcurl/]">[field:title/]</a></li>\r\n{/dede:specnote}\r\n','','127.0.0.1','');

DROP TABLE IF EXISTS `dede_admin`;
CREATE TABLE `dede_admin` (
  `id` int(10) unsigned NOT NULL,
  `usertype` float unsigned DEFAULT 0,
  `userid` char(30) NOT NULL DEFAULT '',
  `pwd` char(32) NOT NULL DEFAULT '',
  `uname` char(20) NOT NULL DEFAULT '',
  `tname` char(30) NOT NULL DEFAULT '',
  `email` char(30) NOT NULL DEFAULT '',
  `typeid` text DEFAULT NULL,
  `logintime` int(10) unsigned NOT NULL DEFAULT 0,
  `loginip` varchar(20) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_admin` VALUES
(1,10,'admin','','青岚编辑部','编辑部','hello@qinglan.example','0',1714438800,'127.0.0.1');

DROP TABLE IF EXISTS `dede_admintype`;
CREATE TABLE `dede_admintype` (
  `rank` float NOT NULL DEFAULT 1,
  `typename` varchar(30) NOT NULL DEFAULT '',
  `system` smallint(6) NOT NULL DEFAULT 0,
  `purviews` text DEFAULT NULL,
  PRIMARY KEY (`rank`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_advancedsearch`;
CREATE TABLE `dede_advancedsearch` (
  `mid` int(11) NOT NULL,
  `maintable` varchar(256) NOT NULL DEFAULT '',
  `mainfields` text DEFAULT NULL,
  `addontable` varchar(256) DEFAULT NULL,
  `addonfields` text DEFAULT NULL,
  `forms` text DEFAULT NULL,
  `template` varchar(256) NOT NULL DEFAULT '',
  UNIQUE KEY `mid` (`mid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_arcatt`;
CREATE TABLE `dede_arcatt` (
  `sortid` smallint(6) NOT NULL DEFAULT 0,
  `att` char(10) NOT NULL DEFAULT '',
  `attname` char(30) NOT NULL DEFAULT '',
  PRIMARY KEY (`att`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_arcatt` VALUES
(1,'h','头条'),
(2,'c','推荐'),
(3,'f','幻灯'),
(4,'a','特荐'),
(5,'s','滚动'),
(6,'b','加粗'),
(7,'p','图片'),
(8,'j','跳转');

DROP TABLE IF EXISTS `dede_arccache`;
CREATE TABLE `dede_arccache` (
  `md5hash` char(32) NOT NULL DEFAULT '',
  `uptime` int(11) NOT NULL DEFAULT 0,
  `cachedata` mediumtext DEFAULT NULL,
  PRIMARY KEY (`md5hash`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_archives`;
CREATE TABLE `dede_archives` (
  `id` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `typeid2` varchar(90) NOT NULL DEFAULT '0',
  `sortrank` int(10) unsigned NOT NULL DEFAULT 0,
  `flag` set('c','h','p','f','s','j','a','b') DEFAULT NULL,
  `ismake` smallint(6) NOT NULL DEFAULT 0,
  `channel` smallint(6) NOT NULL DEFAULT 1,
  `arcrank` smallint(6) NOT NULL DEFAULT 0,
  `click` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `money` smallint(6) NOT NULL DEFAULT 0,
  `title` char(60) NOT NULL DEFAULT '',
  `shorttitle` char(36) NOT NULL DEFAULT '',
  `color` char(7) NOT NULL DEFAULT '',
  `writer` char(20) NOT NULL DEFAULT '',
  `source` char(30) NOT NULL DEFAULT '',
  `litpic` char(100) NOT NULL DEFAULT '',
  `pubdate` int(10) unsigned NOT NULL DEFAULT 0,
  `senddate` int(10) unsigned NOT NULL DEFAULT 0,
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `keywords` char(30) NOT NULL DEFAULT '',
  `lastpost` int(10) unsigned NOT NULL DEFAULT 0,
  `scores` mediumint(8) NOT NULL DEFAULT 0,
  `goodpost` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `badpost` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `voteid` mediumint(8) NOT NULL,
  `notpost` tinyint(1) unsigned NOT NULL DEFAULT 0,
  `description` varchar(255) NOT NULL DEFAULT '',
  `filename` varchar(40) NOT NULL DEFAULT '',
  `dutyadmin` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `tackid` int(10) NOT NULL DEFAULT 0,
  `mtype` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `weight` int(10) NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `lastpost` (`lastpost`,`scores`,`goodpost`,`badpost`,`notpost`),
  KEY `mainindex` (`arcrank`,`typeid`,`channel`,`flag`,`mid`),
  KEY `sortrank` (`sortrank`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_archives` VALUES
(1,3,'0',1732444106,'h',1,1,0,181,0,'内容管理系统的选择与取舍','','','周远','原创','',1700908106,1700908106,2,'品牌,性能',0,1,1,1,0,0,'这里简要说明维护阶段的经验。上线之前，我们会在多种设备上逐页检查。','',1,0,0,1),
(2,8,'0',1701113317,'p,f',1,1,0,312,0,'用 include 拆分头部和底部','','','陈默','工作室博客','/uploads/allimg/sample/a2.svg',1701113317,1701113317,3,'网站设计',0,2,2,0,0,0,'这篇文章介绍客户最关心的几点。上线之前，我们会在多种设备上逐页检查。','',1,0,0,2),
(3,8,'8',1701478555,'',1,1,0,443,0,'文章页的上一篇下一篇','','','青岚编辑部','青岚网络','',1701478555,1701478555,1,'DedeCMS,排版',0,3,3,1,0,0,'我们整理了常见问题的解决办法。好的网站首先要让访客很快找到想要的内容。','',1,0,0,3),
(4,2,'0',1701682504,'c',1,1,0,574,0,'青岚网络迁入新的工作室','','','林晓','原创','',1701682504,1701682504,2,'排版,模板',0,4,4,0,0,0,'我们整理了上线前的检查清单。先做出一个能用的版本，再一点点打磨细节。','studio-story',1,0,0,4),
(5,8,'0',1702047100,'b',1,1,0,705,0,'列表页的分页怎么写','','','周远','工作室博客','',1702047100,1702047100,3,'移动端,网站设计',0,5,0,1,0,0,'这篇文章介绍项目中的实际做法。图片要压缩到合适的大小，页面才会打开得快。','',1,0,0,5),
(6,3,'0',1702239935,'',1,1,0,836,0,'字体授权：设计师需要知道的事','','','陈默','青岚网络','',1702239935,1702239935,1,'排版,移动端',0,6,1,0,0,0,'本文记录了常见问题的解决办法。模板里的每个标签都应当有明确的用途。','',1,0,0,6),
(7,8,'0',1702673256,'p',1,1,0,67,0,'从静态页面到 DedeCMS 模板：第一步','','#CC0000','青岚编辑部','原创','/uploads/allimg/sample/a7.svg',1702673256,1702673256,2,'模板,移动端',0,0,2,1,0,0,'下面分享维护阶段的经验。标题写得简短明白，列表页才好看。','',1,0,0,7),
(8,3,'0',1702872597,'c',1,1,0,198,0,'网页设计趋势：留白回来了','','','林晓','工作室博客','',1702872597,1702872597,3,'移动端',0,1,3,0,0,0,'本文记录了客户最关心的几点。模板里的每个标签都应当有明确的用途。','',1,0,0,8),
(9,2,'0',1703054068,'',1,1,0,329,0,'青岚网络获选年度优秀设计团队','','','周远','青岚网络','',1703054068,1703054068,1,'模板,网站设计',0,2,4,1,0,0,'本文记录了页面布局的思路。客户的反馈是改进设计最直接的依据。','',1,0,0,9),
(10,8,'0',1703234892,'h',1,1,0,460,0,'global 标签读取网站设置','','','陈默','原创','',1703234892,1703234892,2,'性能,排版',0,3,0,0,0,0,'这篇文章介绍客户最关心的几点。客户的反馈是改进设计最直接的依据。','',1,0,0,10),
(11,8,'0',1703606283,'',1,1,0,591,0,'图片集页面模板的写法','','','青岚编辑部','工作室博客','',1703606283,1703606283,3,'模板,移动端',0,4,1,1,0,0,'本文记录了模板制作的细节。先做出一个能用的版本，再一点点打磨细节。','',1,0,0,11),
(12,3,'0',1704068190,'c,p,f',1,1,0,722,0,'中小企业网站的十个常见问题','','','林晓','青岚网络','/uploads/allimg/sample/a12.svg',1704068190,1704068190,1,'模板,网站设计',0,5,2,0,0,0,'我们整理了页面布局的思路。好的网站首先要让访客很快找到想要的内容。','',1,0,0,12),
(13,8,'0',1704448121,'',1,1,0,853,0,'软件下载页模板的写法','','','周远','原创','',1704448121,1704448121,2,'性能,模板',0,6,3,1,0,0,'我们整理了项目中的实际做法。上线之前，我们会在多种设备上逐页检查。','',1,0,0,13),
(14,2,'0',1704906151,'',1,1,0,84,0,'青岚网络与本地高校共建实习基地','','','陈默','工作室博客','',1704906151,1704906151,3,'模板,网站设计',0,0,4,0,0,0,'我们整理了维护阶段的经验。好的网站首先要让访客很快找到想要的内容。','',1,0,0,14),
(15,2,'0',1705258041,'',1,1,0,215,0,'我们开始接受小型品牌设计委托','','','青岚编辑部','青岚网络','',1705258041,1705258041,1,'性能,排版',0,1,0,1,0,0,'这里简要说明维护阶段的经验。模板写完以后，用检查工具再过一遍。','',1,0,0,15),
(16,2,'0',1705634648,'c',1,1,0,346,0,'假期期间客服安排的通知','','','林晓','原创','',1705634648,1705634648,2,'前端,模板',0,2,1,0,0,0,'下面分享维护阶段的经验。栏目结构清楚，后台维护也会轻松很多。','',1,0,0,16),
(17,3,'0',1705927333,'p',1,1,0,477,0,'静态生成网站重新流行的原因','','','周远','工作室博客','/uploads/allimg/sample/a17.svg',1705927333,1705927333,3,'模板,网站设计',0,3,2,1,0,0,'我们整理了模板制作的细节。图片要压缩到合适的大小，页面才会打开得快。','',1,0,0,17),
(18,8,'0',1706303676,'b',1,1,0,608,0,'自定义字段在模板里怎样显示','','','陈默','青岚网络','',1706303676,1706303676,1,'DedeCMS,品牌',0,4,3,0,0,0,'我们整理了上线前的检查清单。先做出一个能用的版本，再一点点打磨细节。','',1,0,0,18),
(19,8,'0',1706751108,'h',1,1,0,739,0,'用 MyDate 格式化日期','','','青岚编辑部','原创','',1706751108,1706751108,2,'品牌,网站设计',0,5,4,1,0,0,'这篇文章介绍页面布局的思路。先做出一个能用的版本，再一点点打磨细节。','',1,0,0,19),
(20,2,'0',1707112660,'c',1,1,0,870,0,'模板定制服务价格调整说明','','','林晓','工作室博客','',1707112660,1707112660,3,'品牌,移动端',0,6,0,0,0,0,'这篇文章介绍客户最关心的几点。栏目结构清楚，后台维护也会轻松很多。','',1,0,0,20),
(21,2,'0',1707295449,'',1,1,0,101,0,'年度客户回访报告发布','','','周远','青岚网络','',1707295449,1707295449,1,'DedeCMS,前端',0,0,1,1,0,0,'这篇文章介绍客户最关心的几点。栏目结构清楚，后台维护也会轻松很多。','',1,0,0,21),
(22,8,'0',1707641740,'p,f',1,1,0,232,0,'channel 标签做导航菜单','','','陈默','原创','/uploads/allimg/sample/a22.svg',1707641740,1707641740,2,'前端,模板',0,1,2,0,0,0,'我们整理了页面布局的思路。模板写完以后，用检查工具再过一遍。','',1,0,0,22),
(23,8,'0',1707913922,'',1,1,0,363,0,'一篇很长的模板教程：分页阅读','','','青岚编辑部','工作室博客','',1707913922,1707913922,3,'DedeCMS,排版',0,2,3,1,0,0,'本文记录了设计与开发的配合。标题写得简短明白，列表页才好看。','',1,0,0,23),
(24,8,'0',1708180051,'c',1,1,0,494,0,'arclist 标签的常用写法','','','林晓','青岚网络','',1708180051,1708180051,1,'模板',0,3,4,0,0,0,'本文记录了设计与开发的配合。标题写得简短明白，列表页才好看。','',1,0,0,24),
(25,3,'0',1708538857,'',1,1,0,625,0,'网站速度对转化率的影响有多大','','','周远','原创','',1708538857,1708538857,2,'DedeCMS,排版',0,4,0,1,0,0,'这里简要说明客户最关心的几点。先做出一个能用的版本，再一点点打磨细节。','',1,0,0,25),
(26,2,'0',1708737194,'',1,1,0,756,0,'工作室团队新成员介绍','','','陈默','工作室博客','',1708737194,1708737194,3,'品牌,移动端',0,5,1,0,0,0,'本文记录了项目中的实际做法。标题写得简短明白，列表页才好看。','',1,0,0,26),
(27,2,'0',1709087383,'p',1,1,0,887,0,'工作室完成第一百个网站项目','','','青岚编辑部','青岚网络','/uploads/allimg/sample/a27.svg',1709087383,1709087383,1,'前端,移动端',0,6,2,1,0,0,'我们整理了上线前的检查清单。图片要压缩到合适的大小，页面才会打开得快。','',1,0,0,27),
(28,8,'0',1709360079,'c,h',1,1,0,118,0,'单页面和频道封面的区别','','','林晓','原创','',1709360079,1709360079,2,'DedeCMS,模板',0,0,3,0,0,0,'这篇文章介绍客户最关心的几点。好的网站首先要让访客很快找到想要的内容。','',1,0,0,28),
(29,2,'0',1709637153,'',1,1,0,249,0,'我们的项目流程有了新的说明书','','','周远','工作室博客','',1709637153,1709637153,3,'前端,性能',0,1,4,1,0,0,'这里简要说明常见问题的解决办法。模板里的每个标签都应当有明确的用途。','',1,0,0,29),
(30,2,'0',1710091135,'',1,1,0,380,0,'春季作品展在工作室举办','','','陈默','青岚网络','',1710091135,1710091135,1,'移动端,网站设计',0,2,0,0,0,0,'这篇文章介绍页面布局的思路。模板里的每个标签都应当有明确的用途。','',1,0,0,30),
(31,3,'0',1710295203,'b',1,1,0,511,0,'移动端访问已占多数，设计该怎么变','','','青岚编辑部','原创','',1710295203,1710295203,2,'DedeCMS,移动端',0,3,1,1,0,0,'这里简要说明页面布局的思路。先做出一个能用的版本，再一点点打磨细节。','',1,0,0,31),
(32,3,'0',1710751039,'c,p,f',1,1,0,642,0,'无障碍设计不是额外的工作','','','林晓','工作室博客','/uploads/allimg/sample/a32.svg',1710751039,1710751039,3,'模板',0,4,2,0,0,0,'这篇文章介绍设计与开发的配合。模板写完以后，用检查工具再过一遍。','',1,0,0,32),
(33,3,'0',1710926955,'',1,1,0,773,0,'图片格式的新选择：WebP 与 AVIF','','','周远','青岚网络','',1710926955,1710926955,1,'模板,移动端',0,5,3,1,0,0,'这篇文章介绍项目中的实际做法。图片要压缩到合适的大小，页面才会打开得快。','',1,0,0,33),
(34,3,'0',1711384712,'',1,1,0,904,0,'浏览器兼容问题正在变少','','','陈默','原创','',1711384712,1711384712,2,'前端,品牌',0,6,4,0,0,0,'本文记录了常见问题的解决办法。好的网站首先要让访客很快找到想要的内容。','',1,0,0,34),
(35,8,'0',1711665101,'',1,1,0,135,0,'cn_substr 截取中文标题','','','青岚编辑部','工作室博客','',1711665101,1711665101,3,'网站设计',0,0,0,1,0,0,'这篇文章介绍模板制作的细节。客户的反馈是改进设计最直接的依据。','',1,0,0,35),
(36,2,'0',1712029776,'c',1,1,0,266,0,'新版官网上线：更快也更好读','','','林晓','青岚网络','',1712029776,1712029776,1,'DedeCMS,前端',0,1,1,0,0,0,'本文记录了常见问题的解决办法。模板写完以后，用检查工具再过一遍。','',1,0,0,36),
(37,3,'0',1712310091,'h,p',1,1,0,397,0,'搜索引擎更看重页面体验','','','周远','原创','/uploads/allimg/sample/a37.svg',1712310091,1712310091,2,'品牌,网站设计',0,2,2,1,0,0,'下面分享上线前的检查清单。栏目结构清楚，后台维护也会轻松很多。','',1,0,0,37),
(38,3,'0',1712585819,'',1,1,0,528,0,'设计稿交付的标准正在统一','','','陈默','工作室博客','',1712585819,1712585819,3,'DedeCMS',0,3,3,0,0,0,'下面分享模板制作的细节。颜色和字体的选择要服务于内容，而不是相反。','',1,0,0,38),
(39,5,'0',1712845019,'p',1,2,0,659,0,'学校官网改版','','','青岚编辑部','青岚网络','/uploads/allimg/sample/w39-1-lp.svg',1712845019,1712845019,1,'作品,网站设计',0,4,4,1,0,0,'学校官网改版：青岚网络的作品，共三张图。','',1,0,0,39),
(40,5,'0',1713104219,'p',1,2,0,790,0,'餐厅预约网站','','','林晓','原创','/uploads/allimg/sample/w40-1-lp.svg',1713104219,1713104219,2,'作品,网站设计',0,5,0,0,0,0,'餐厅预约网站：青岚网络的作品，共三张图。','',1,0,0,40),
(41,5,'0',1713363419,'p',1,2,0,921,0,'摄影师作品集','','','周远','工作室博客','/uploads/allimg/sample/w41-1-lp.svg',1713363419,1713363419,3,'作品,网站设计',0,6,1,1,0,0,'摄影师作品集：青岚网络的作品，共三张图。','',1,0,0,41),
(42,6,'0',1713622619,'p',1,2,0,152,0,'咖啡品牌标志','','','陈默','青岚网络','/uploads/allimg/sample/w42-1-lp.svg',1713622619,1713622619,1,'作品,网站设计',0,0,2,0,0,0,'咖啡品牌标志：青岚网络的作品，共三张图。','',1,0,0,42),
(43,6,'0',1713881819,'p',1,2,0,283,0,'书店视觉系统','','','青岚编辑部','原创','/uploads/allimg/sample/w43-1-lp.svg',1713881819,1713881819,2,'作品,网站设计',0,1,3,1,0,0,'书店视觉系统：青岚网络的作品，共三张图。','',1,0,0,43),
(44,7,'0',1714054619,'',1,3,0,414,0,'青岚企业模板 1.0','','','林晓','工作室博客','',1714054619,1714054619,3,'下载,模板',0,2,4,0,0,0,'青岚企业模板 1.0，免费软件，大小 2.4 MB。','',1,0,0,44),
(45,7,'0',1714227419,'',1,3,0,545,0,'模板检查清单','','','周远','青岚网络','',1714227419,1714227419,1,'下载,模板',0,3,0,1,0,0,'模板检查清单，免费软件，大小 320 KB。','',1,0,0,45),
(46,7,'0',1714400219,'',1,3,0,676,0,'图标素材包','','','陈默','原创','',1714400219,1714400219,2,'下载,模板',0,4,1,0,0,0,'图标素材包，共享软件，大小 8.1 MB。','',1,0,0,46),
(47,11,'0',1714486619,'c',1,-1,0,807,0,'模板入门专题','','','青岚编辑部','工作室博客','',1714486619,1714486619,3,'专题,教程',0,5,2,1,0,0,'把设计教程里入门的几篇放在一起读。','',1,0,0,47),
(48,2,'0',1714573019,'',1,1,-1,938,0,'尚未审核的稿件','','','林晓','青岚网络','',1714573019,1714573019,1,'',0,6,3,0,0,0,'这篇还没有审核。','',1,0,0,48);

DROP TABLE IF EXISTS `dede_archives_log_detail`;
CREATE TABLE `dede_archives_log_detail` (
  `id` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `archives_id` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `title` char(60) NOT NULL DEFAULT '',
  `body` mediumtext DEFAULT NULL,
  `remark` mediumtext DEFAULT NULL,
  `type` varchar(10) NOT NULL DEFAULT '',
  `arcrank` smallint(6) NOT NULL DEFAULT 0,
  `admin_id` smallint(8) unsigned NOT NULL DEFAULT 0,
  `ip` char(15) NOT NULL DEFAULT '',
  `time` int(10) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_archives_log_list`;
CREATE TABLE `dede_archives_log_list` (
  `id` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `archives_id` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `title` char(60) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_arcmulti`;
CREATE TABLE `dede_arcmulti` (
  `id` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `tagid` char(60) NOT NULL DEFAULT '',
  `uptime` int(11) NOT NULL DEFAULT 0,
  `innertext` varchar(255) NOT NULL DEFAULT '',
  `pagesize` int(11) NOT NULL DEFAULT 0,
  `arcids` text NOT NULL,
  `ordersql` varchar(255) DEFAULT NULL,
  `addfieldsSql` varchar(255) DEFAULT NULL,
  `addfieldsSqlJoin` varchar(255) DEFAULT NULL,
  `attstr` text DEFAULT NULL,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_arcrank`;
CREATE TABLE `dede_arcrank` (
  `id` smallint(5) unsigned NOT NULL AUTO_INCREMENT,
  `rank` smallint(6) NOT NULL DEFAULT 0,
  `membername` char(20) NOT NULL DEFAULT '',
  `adminrank` smallint(6) NOT NULL DEFAULT 0,
  `money` smallint(8) unsigned NOT NULL DEFAULT 500,
  `scores` mediumint(8) NOT NULL DEFAULT 0,
  `purviews` mediumtext DEFAULT NULL,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_arcrank` VALUES
(1,0,'开放浏览',5,0,0,''),
(2,-1,'待审核稿件',0,0,0,''),
(3,10,'注册会员',5,0,100,''),
(4,50,'中级会员',5,300,200,''),
(5,100,'高级会员',5,800,500,'');

DROP TABLE IF EXISTS `dede_arctiny`;
CREATE TABLE `dede_arctiny` (
  `id` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `typeid2` varchar(90) NOT NULL DEFAULT '0',
  `arcrank` smallint(6) NOT NULL DEFAULT 0,
  `channel` smallint(5) NOT NULL DEFAULT 1,
  `senddate` int(10) unsigned NOT NULL DEFAULT 0,
  `sortrank` int(10) unsigned NOT NULL DEFAULT 0,
  `mid` mediumint(8) unsigned NOT NULL,
  PRIMARY KEY (`id`),
  KEY `idx_typeid_arcrank_sortrank` (`typeid`,`arcrank`,`sortrank`),
  KEY `sortrank` (`sortrank`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_arctiny` VALUES
(1,3,'0',0,1,1700908106,1732444106,2),
(2,8,'0',0,1,1701113317,1701113317,3),
(3,8,'8',0,1,1701478555,1701478555,1),
(4,2,'0',0,1,1701682504,1701682504,2),
(5,8,'0',0,1,1702047100,1702047100,3),
(6,3,'0',0,1,1702239935,1702239935,1),
(7,8,'0',0,1,1702673256,1702673256,2),
(8,3,'0',0,1,1702872597,1702872597,3),
(9,2,'0',0,1,1703054068,1703054068,1),
(10,8,'0',0,1,1703234892,1703234892,2),
(11,8,'0',0,1,1703606283,1703606283,3),
(12,3,'0',0,1,1704068190,1704068190,1),
(13,8,'0',0,1,1704448121,1704448121,2),
(14,2,'0',0,1,1704906151,1704906151,3),
(15,2,'0',0,1,1705258041,1705258041,1),
(16,2,'0',0,1,1705634648,1705634648,2),
(17,3,'0',0,1,1705927333,1705927333,3),
(18,8,'0',0,1,1706303676,1706303676,1),
(19,8,'0',0,1,1706751108,1706751108,2),
(20,2,'0',0,1,1707112660,1707112660,3),
(21,2,'0',0,1,1707295449,1707295449,1),
(22,8,'0',0,1,1707641740,1707641740,2),
(23,8,'0',0,1,1707913922,1707913922,3),
(24,8,'0',0,1,1708180051,1708180051,1),
(25,3,'0',0,1,1708538857,1708538857,2),
(26,2,'0',0,1,1708737194,1708737194,3),
(27,2,'0',0,1,1709087383,1709087383,1),
(28,8,'0',0,1,1709360079,1709360079,2),
(29,2,'0',0,1,1709637153,1709637153,3),
(30,2,'0',0,1,1710091135,1710091135,1),
(31,3,'0',0,1,1710295203,1710295203,2),
(32,3,'0',0,1,1710751039,1710751039,3),
(33,3,'0',0,1,1710926955,1710926955,1),
(34,3,'0',0,1,1711384712,1711384712,2),
(35,8,'0',0,1,1711665101,1711665101,3),
(36,2,'0',0,1,1712029776,1712029776,1),
(37,3,'0',0,1,1712310091,1712310091,2),
(38,3,'0',0,1,1712585819,1712585819,3),
(39,5,'0',0,2,1712845019,1712845019,1),
(40,5,'0',0,2,1713104219,1713104219,2),
(41,5,'0',0,2,1713363419,1713363419,3),
(42,6,'0',0,2,1713622619,1713622619,1),
(43,6,'0',0,2,1713881819,1713881819,2),
(44,7,'0',0,3,1714054619,1714054619,3),
(45,7,'0',0,3,1714227419,1714227419,1),
(46,7,'0',0,3,1714400219,1714400219,2),
(47,11,'0',0,-1,1714486619,1714486619,3),
(48,2,'0',-1,1,1714573019,1714573019,1);

DROP TABLE IF EXISTS `dede_arctype`;
CREATE TABLE `dede_arctype` (
  `id` smallint(5) unsigned NOT NULL AUTO_INCREMENT,
  `reid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `topid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `sortrank` smallint(5) unsigned NOT NULL DEFAULT 50,
  `typename` char(30) NOT NULL DEFAULT '',
  `typedir` char(60) NOT NULL DEFAULT '',
  `isdefault` smallint(6) NOT NULL DEFAULT 0,
  `defaultname` char(15) NOT NULL DEFAULT 'index.html',
  `issend` smallint(6) NOT NULL DEFAULT 0,
  `channeltype` smallint(6) DEFAULT 1,
  `maxpage` smallint(6) NOT NULL DEFAULT -1,
  `ispart` smallint(6) NOT NULL DEFAULT 0,
  `corank` smallint(6) NOT NULL DEFAULT 0,
  `tempindex` char(50) NOT NULL DEFAULT '',
  `templist` char(50) NOT NULL DEFAULT '',
  `temparticle` char(50) NOT NULL DEFAULT '',
  `namerule` char(50) NOT NULL DEFAULT '',
  `namerule2` char(50) NOT NULL DEFAULT '',
  `modname` char(20) NOT NULL DEFAULT '',
  `description` char(150) NOT NULL DEFAULT '',
  `keywords` varchar(60) NOT NULL DEFAULT '',
  `seotitle` varchar(80) NOT NULL DEFAULT '',
  `moresite` tinyint(1) unsigned NOT NULL DEFAULT 0,
  `sitepath` char(60) NOT NULL DEFAULT '',
  `siteurl` char(50) NOT NULL DEFAULT '',
  `ishidden` smallint(6) NOT NULL DEFAULT 0,
  `cross` tinyint(1) NOT NULL DEFAULT 0,
  `crossid` text DEFAULT NULL,
  `content` text DEFAULT NULL,
  `smalltypes` text DEFAULT NULL,
  PRIMARY KEY (`id`),
  KEY `reid` (`reid`,`isdefault`,`channeltype`,`ispart`,`corank`,`topid`,`ishidden`),
  KEY `sortrank` (`sortrank`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_arctype` VALUES
(1,0,0,1,'新闻动态','{cmspath}/a/news',1,'index.html',1,1,-1,0,0,'{style}/index_article.htm','{style}/list_article.htm','{style}/article_article.htm','{typedir}/{Y}/{M}{D}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','新闻动态：青岚网络的新闻动态。','新闻动态,青岚网络','新闻动态',0,'','',0,0,'','',''),
(2,1,1,1,'工作室新闻','{cmspath}/a/news/studio',1,'index.html',1,1,-1,0,0,'{style}/index_article.htm','{style}/list_article.htm','{style}/article_article.htm','{typedir}/{Y}/{M}{D}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','工作室新闻：青岚网络的工作室新闻。','工作室新闻,青岚网络','工作室新闻',0,'','',0,0,'','',''),
(3,1,1,2,'行业观察','{cmspath}/a/news/industry',1,'index.html',1,1,-1,0,0,'{style}/index_article.htm','{style}/list_article.htm','{style}/article_article.htm','{typedir}/{Y}/{M}{D}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','行业观察：青岚网络的行业观察。','行业观察,青岚网络','行业观察',0,'','',0,0,'','',''),
(4,0,0,2,'作品案例','{cmspath}/a/works',1,'index.html',1,2,-1,1,0,'{style}/index_image.htm','{style}/list_image.htm','{style}/article_image.htm','{typedir}/{Y}/{M}{D}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','作品案例：青岚网络的作品案例。','作品案例,青岚网络','作品案例',0,'','',0,0,'','',''),
(5,4,4,1,'网站设计','{cmspath}/a/works/web',1,'index.html',1,2,-1,0,0,'{style}/index_image.htm','{style}/list_image.htm','{style}/article_image.htm','{typedir}/{Y}/{M}{D}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','网站设计：青岚网络的网站设计。','网站设计,青岚网络','网站设计',0,'','',0,0,'','',''),
(6,4,4,2,'品牌视觉','{cmspath}/a/works/brand',1,'index.html',1,2,-1,0,0,'{style}/index_image.htm','{style}/list_image.htm','{style}/article_image.htm','{typedir}/{Y}/{M}{D}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','品牌视觉：青岚网络的品牌视觉。','品牌视觉,青岚网络','品牌视觉',0,'','',0,0,'','',''),
(7,0,0,3,'资源下载','{cmspath}/a/download',1,'index.html',1,3,-1,0,0,'{style}/index_soft.htm','{style}/list_soft.htm','{style}/article_soft.htm','{typedir}/{Y}/{M}{D}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','资源下载：青岚网络的资源下载。','资源下载,青岚网络','资源下载',0,'','',0,0,'','',''),
(8,0,0,4,'设计教程','{cmspath}/a/tutorial',1,'index.html',1,1,-1,0,0,'{style}/index_article.htm','{style}/list_article.htm','{style}/article_article.htm','{typedir}/{Y}/{M}{D}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','设计教程：青岚网络的设计教程。','设计教程,青岚网络','设计教程',0,'','',0,0,'','',''),
(9,0,0,5,'关于我们','{cmspath}/a/about',1,'index.html',1,1,-1,1,0,'{style}/singlepage.htm','{style}/list_article.htm','{style}/article_article.htm','{typedir}/{Y}/{M}{D}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','关于我们：青岚网络的关于我们。','关于我们,青岚网络','关于我们',0,'','',0,0,'','<p>青岚网络成立于 2018 年，是一家只有六个人的网站设计工作室。</p><p>我们为中小企业、学校和个人做网站，也把做模板的经验写成教程放在这里。</p><p>地址：示例市青岚路 1 号　邮箱：hello@qinglan.example</p>',''),
(10,0,0,6,'交流论坛','http://bbs.qinglan.example/',1,'index.html',1,1,-1,2,0,'{style}/index_article.htm','{style}/list_article.htm','{style}/article_article.htm','{typedir}/{Y}/{M}{D}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','交流论坛：青岚网络的交流论坛。','交流论坛,青岚网络','交流论坛',0,'','',0,0,'','',''),
(11,0,0,7,'专题','{cmspath}/a/special',1,'index.html',1,-1,-1,0,0,'{style}/index_article.htm','{style}/list_spec.htm','{style}/article_spec.htm','{typedir}/{Y}/{M}{D}/{aid}.html','{typedir}/list_{tid}_{page}.html','default','专题：青岚网络的专题。','专题,青岚网络','专题',0,'','',0,0,'','','');

DROP TABLE IF EXISTS `dede_area`;
CREATE TABLE `dede_area` (
  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `name` varchar(20) NOT NULL DEFAULT '',
  `reid` int(10) unsigned NOT NULL DEFAULT 0,
  `disorder` int(10) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_channeltype`;
CREATE TABLE `dede_channeltype` (
  `id` smallint(6) NOT NULL DEFAULT 0,
  `nid` varchar(20) NOT NULL DEFAULT '',
  `typename` varchar(30) NOT NULL DEFAULT '',
  `maintable` varchar(50) NOT NULL DEFAULT 'dede_archives',
  `addtable` varchar(50) NOT NULL DEFAULT '',
  `addcon` varchar(30) NOT NULL DEFAULT '',
  `mancon` varchar(30) NOT NULL DEFAULT '',
  `editcon` varchar(30) NOT NULL DEFAULT '',
  `useraddcon` varchar(30) NOT NULL DEFAULT '',
  `usermancon` varchar(30) NOT NULL DEFAULT '',
  `usereditcon` varchar(30) NOT NULL DEFAULT '',
  `fieldset` text DEFAULT NULL,
  `listfields` text DEFAULT NULL,
  `allfields` text DEFAULT NULL,
  `issystem` smallint(6) NOT NULL DEFAULT 0,
  `isshow` smallint(6) NOT NULL DEFAULT 1,
  `issend` smallint(6) NOT NULL DEFAULT 0,
  `arcsta` smallint(6) NOT NULL DEFAULT -1,
  `usertype` char(10) NOT NULL DEFAULT '',
  `sendrank` smallint(6) NOT NULL DEFAULT 10,
  `isdefault` smallint(6) NOT NULL DEFAULT 0,
  `needdes` tinyint(1) NOT NULL DEFAULT 1,
  `needpic` tinyint(1) NOT NULL DEFAULT 1,
  `titlename` varchar(20) NOT NULL DEFAULT '标题',
  `onlyone` smallint(6) NOT NULL DEFAULT 0,
  `dfcid` smallint(5) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `nid` (`nid`,`isshow`,`arcsta`,`sendrank`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_channeltype` VALUES
(1,'article','普通文章','dede_archives','dede_addonarticle','archives_add.php','content_list.php','archives_edit.php','archives_add.php','content_list.php','archives_edit.php','<field:body itemname="正文" autofield="0" notsend="0" type="htmltext" isnull="true" islist="1" default="" maxlength="" page="split"></field:body>','','',1,1,0,-1,'',10,0,1,1,'标题',0,0),
(2,'image','图片集','dede_archives','dede_addonimages','archives_add.php','content_list.php','archives_edit.php','archives_add.php','content_list.php','archives_edit.php','<field:pagestyle itemname="页面风格" type="number" isnull="true" default="2" rename="" notsend="1" />\n<field:imgurls itemname="图片" type="img" isnull="true" default="" rename="" page="split"/>\n<field:body itemname="说明" autofield="0" notsend="0" type="htmltext" isnull="true" islist="0" default="" maxlength="250" page=""></field:body>','','',1,1,0,-1,'',10,0,1,1,'标题',0,0),
(3,'soft','软件','dede_archives','dede_addonsoft','archives_add.php','content_list.php','archives_edit.php','archives_add.php','content_list.php','archives_edit.php','<field:filetype islist="1" itemname="文件类型" type="text" isnull="true" default="" rename="" />\n<field:language islist="1" itemname="语言" type="text" isnull="true" default="" rename="" />\n<field:softtype islist="1" itemname="类型" type="text" isnull="true" default="" rename="" />\n<field:accredit islist="1" itemname="授权" type="text" isnull="true" default="" rename="" />\n<field:os islist="1" itemname="系统" type="text" isnull="true" default="" rename="" />\n<field:softrank islist="1" itemname="等级" type="int" isnull="true" default="3" rename="" function="GetRankStar(@me)" notsend="1"/>\n<field:officialUrl itemname="官网" type="text" isnull="true" default="" rename="" />\n<field:officialDemo itemname="演示" type="text" isnull="true" default="" rename="" />\n<field:softsize itemname="大小" type="text" isnull="true" default="" rename="" />\n<field:softlinks itemname="下载地址" type="softlinks" isnull="true" default="" rename="" />\n<field:introduce itemname="介绍" type="htmltext" isnull="true" default="" rename="" />\n<field:daccess islist="1" itemname="下载级别" type="int" isnull="true" default="0" rename="" function="" notsend="1"/>\n<field:needmoney islist="1" itemname="金币" type="int" isnull="true" default="0" rename="" function="" notsend="1" />','filetype,language,softtype,os,accredit,softrank','',1,1,0,-1,'',10,0,1,1,'标题',0,0),
(-1,'spec','专题','dede_archives','dede_addonspec','archives_add.php','content_list.php','archives_edit.php','archives_add.php','content_list.php','archives_edit.php','<field:note type="specialtopic" isnull="true" default="" rename=""/>','','',1,1,0,-1,'',10,0,1,1,'标题',0,0);

DROP TABLE IF EXISTS `dede_co_htmls`;
CREATE TABLE `dede_co_htmls` (
  `aid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `nid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `title` varchar(60) NOT NULL DEFAULT '',
  `litpic` varchar(100) NOT NULL DEFAULT '',
  `url` varchar(100) NOT NULL DEFAULT '',
  `dtime` int(10) unsigned NOT NULL DEFAULT 0,
  `isdown` tinyint(1) unsigned NOT NULL DEFAULT 0,
  `isexport` tinyint(1) NOT NULL DEFAULT 0,
  `result` mediumtext DEFAULT NULL,
  PRIMARY KEY (`aid`),
  KEY `nid` (`nid`),
  KEY `typeid` (`typeid`,`title`,`url`,`dtime`,`isdown`,`isexport`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_co_mediaurls`;
CREATE TABLE `dede_co_mediaurls` (
  `nid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `hash` char(32) NOT NULL DEFAULT '',
  `tofile` char(60) NOT NULL DEFAULT '',
  KEY `hash` (`hash`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_co_note`;
CREATE TABLE `dede_co_note` (
  `nid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `channelid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `notename` varchar(50) NOT NULL DEFAULT '',
  `sourcelang` varchar(10) NOT NULL DEFAULT 'gb2312',
  `uptime` int(10) unsigned NOT NULL DEFAULT 0,
  `cotime` int(10) unsigned NOT NULL DEFAULT 0,
  `pnum` smallint(5) unsigned NOT NULL DEFAULT 0,
  `isok` tinyint(1) unsigned NOT NULL DEFAULT 0,
  `usemore` tinyint(1) unsigned NOT NULL DEFAULT 0,
  `listconfig` text DEFAULT NULL,
  `itemconfig` text DEFAULT NULL,
  PRIMARY KEY (`nid`),
  KEY `isok` (`isok`,`channelid`,`cotime`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_co_onepage`;
CREATE TABLE `dede_co_onepage` (
  `id` int(11) NOT NULL AUTO_INCREMENT,
  `url` varchar(60) NOT NULL DEFAULT '',
  `title` varchar(60) NOT NULL DEFAULT '',
  `issource` smallint(6) NOT NULL DEFAULT 1,
  `lang` varchar(10) NOT NULL DEFAULT 'gb2312',
  `rule` text DEFAULT NULL,
  PRIMARY KEY (`id`),
  KEY `url` (`url`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_co_urls`;
CREATE TABLE `dede_co_urls` (
  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `hash` varchar(32) NOT NULL DEFAULT '',
  `nid` smallint(5) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_diyforms`;
CREATE TABLE `dede_diyforms` (
  `diyid` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `name` varchar(50) NOT NULL DEFAULT '',
  `posttemplate` varchar(50) NOT NULL,
  `viewtemplate` varchar(50) NOT NULL,
  `listtemplate` varchar(50) NOT NULL,
  `table` varchar(50) NOT NULL DEFAULT '',
  `info` text DEFAULT NULL,
  `public` tinyint(1) NOT NULL DEFAULT 1,
  PRIMARY KEY (`diyid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_dl_log`;
CREATE TABLE `dede_dl_log` (
  `id` mediumint(10) unsigned NOT NULL AUTO_INCREMENT,
  `ip` char(16) NOT NULL,
  `lang` char(6) NOT NULL,
  `dtype` varchar(10) NOT NULL,
  `dltime` int(10) unsigned NOT NULL DEFAULT 0,
  `referrer` varchar(255) NOT NULL DEFAULT '',
  `user_agent` varchar(255) NOT NULL,
  PRIMARY KEY (`id`),
  KEY `dltime` (`dltime`),
  KEY `dl_ip` (`ip`,`dltime`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_downloads`;
CREATE TABLE `dede_downloads` (
  `hash` char(32) NOT NULL,
  `id` int(10) unsigned NOT NULL DEFAULT 0,
  `downloads` int(10) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`hash`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_erradd`;
CREATE TABLE `dede_erradd` (
  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `aid` mediumint(8) unsigned NOT NULL,
  `mid` mediumint(8) unsigned DEFAULT NULL,
  `title` char(60) NOT NULL DEFAULT '',
  `type` smallint(6) NOT NULL DEFAULT 0,
  `errtxt` mediumtext DEFAULT NULL,
  `oktxt` mediumtext DEFAULT NULL,
  `sendtime` int(10) unsigned NOT NULL DEFAULT 0,
  KEY `id` (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_feedback`;
CREATE TABLE `dede_feedback` (
  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `aid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `username` char(20) NOT NULL DEFAULT '',
  `arctitle` varchar(60) NOT NULL DEFAULT '',
  `ip` char(15) NOT NULL DEFAULT '',
  `ischeck` smallint(6) NOT NULL DEFAULT 0,
  `dtime` int(10) unsigned NOT NULL DEFAULT 0,
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `bad` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `good` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `ftype` set('feedback','good','bad') NOT NULL DEFAULT 'feedback',
  `face` smallint(5) unsigned NOT NULL DEFAULT 0,
  `msg` text DEFAULT NULL,
  PRIMARY KEY (`id`),
  KEY `aid` (`aid`,`ischeck`,`mid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_feedback` VALUES
(1,5,8,'林晓','列表页的分页怎么写','127.0.0.1',1,1702133500,0,0,1,'feedback',2,'写得很清楚，谢谢分享。'),
(2,5,8,'访客','列表页的分页怎么写','127.0.0.1',1,1702133500,0,0,2,'feedback',3,'请问有示例模板下载吗？'),
(3,12,3,'周远','中小企业网站的十个常见问题','127.0.0.1',1,1704154590,0,0,3,'feedback',4,'这个思路在我们的项目里也用过。'),
(4,20,2,'访客','模板定制服务价格调整说明','127.0.0.1',0,1707199060,0,0,4,'feedback',5,'未审核的留言不会显示。');

DROP TABLE IF EXISTS `dede_flink`;
CREATE TABLE `dede_flink` (
  `id` smallint(5) unsigned NOT NULL AUTO_INCREMENT,
  `sortrank` smallint(6) NOT NULL DEFAULT 0,
  `url` char(60) NOT NULL DEFAULT '',
  `webname` char(30) NOT NULL DEFAULT '',
  `msg` char(200) NOT NULL DEFAULT '',
  `email` char(50) NOT NULL DEFAULT '',
  `logo` char(60) NOT NULL DEFAULT '',
  `dtime` int(10) unsigned NOT NULL DEFAULT 0,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `ischeck` smallint(6) NOT NULL DEFAULT 1,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_flink` VALUES
(1,1,'http://www.university.example/','示例大学','','','/uploads/flink/sample/1.svg',1714525200,1,1),
(2,2,'http://designweek.example/','本地设计周','','','',1714525200,1,1),
(3,3,'http://fonts.example/','开放字体库','','','',1714525200,2,1),
(4,4,'http://icons.example/','图标广场','','','',1714525200,2,1),
(5,5,'http://frontend-weekly.example/','前端周刊','','','',1714525200,2,1);

DROP TABLE IF EXISTS `dede_flinktype`;
CREATE TABLE `dede_flinktype` (
  `id` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `typename` varchar(50) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_flinktype` VALUES
(1,'合作伙伴'),
(2,'设计资源');

DROP TABLE IF EXISTS `dede_freelist`;
CREATE TABLE `dede_freelist` (
  `aid` int(11) NOT NULL AUTO_INCREMENT,
  `title` varchar(50) NOT NULL DEFAULT '',
  `namerule` varchar(50) NOT NULL DEFAULT '',
  `listdir` varchar(60) NOT NULL DEFAULT '',
  `defaultpage` varchar(20) NOT NULL DEFAULT '',
  `nodefault` smallint(6) NOT NULL DEFAULT 0,
  `templet` varchar(50) NOT NULL DEFAULT '',
  `edtime` int(11) NOT NULL DEFAULT 0,
  `maxpage` smallint(5) unsigned NOT NULL DEFAULT 100,
  `click` int(11) NOT NULL DEFAULT 1,
  `listtag` mediumtext DEFAULT NULL,
  `keywords` varchar(100) NOT NULL DEFAULT '',
  `description` varchar(250) NOT NULL DEFAULT '',
  PRIMARY KEY (`aid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_homepageset`;
CREATE TABLE `dede_homepageset` (
  `templet` char(50) NOT NULL DEFAULT '',
  `position` char(30) NOT NULL DEFAULT '',
  `showmod` tinyint(2) NOT NULL DEFAULT 1
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_homepageset` VALUES
('default/index.htm','../index.html',1);

DROP TABLE IF EXISTS `dede_keywords`;
CREATE TABLE `dede_keywords` (
  `aid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `keyword` char(16) NOT NULL DEFAULT '',
  `rank` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `sta` smallint(6) NOT NULL DEFAULT 1,
  `rpurl` char(60) NOT NULL DEFAULT '',
  PRIMARY KEY (`aid`),
  KEY `keyword` (`keyword`,`rank`,`sta`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_log`;
CREATE TABLE `dede_log` (
  `lid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `adminid` smallint(8) unsigned NOT NULL DEFAULT 0,
  `filename` char(60) NOT NULL DEFAULT '',
  `method` char(10) NOT NULL DEFAULT '',
  `query` char(200) NOT NULL DEFAULT '',
  `cip` char(15) NOT NULL DEFAULT '',
  `dtime` int(10) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`lid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member`;
CREATE TABLE `dede_member` (
  `mid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `mtype` varchar(20) NOT NULL DEFAULT '个人',
  `userid` char(20) NOT NULL DEFAULT '',
  `pwd` char(32) NOT NULL DEFAULT '',
  `uname` char(36) NOT NULL DEFAULT '',
  `sex` enum('男','女','保密') NOT NULL DEFAULT '保密',
  `rank` smallint(5) unsigned NOT NULL DEFAULT 0,
  `uptime` int(11) NOT NULL DEFAULT 0,
  `exptime` smallint(6) NOT NULL DEFAULT 0,
  `money` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `email` char(50) NOT NULL DEFAULT '',
  `scores` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `matt` smallint(5) unsigned NOT NULL DEFAULT 0,
  `spacesta` smallint(6) NOT NULL DEFAULT 0,
  `face` char(50) NOT NULL DEFAULT '',
  `safequestion` smallint(5) unsigned NOT NULL DEFAULT 0,
  `safeanswer` char(30) NOT NULL DEFAULT '',
  `jointime` int(10) unsigned NOT NULL DEFAULT 0,
  `joinip` char(16) NOT NULL DEFAULT '',
  `logintime` int(10) unsigned NOT NULL DEFAULT 0,
  `loginip` char(16) NOT NULL DEFAULT '',
  `checkmail` smallint(6) NOT NULL DEFAULT -1,
  PRIMARY KEY (`mid`),
  KEY `logintime` (`logintime`),
  KEY `userid` (`userid`,`sex`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_member` VALUES
(1,'个人','admin','','青岚编辑部','男',100,0,0,100,'admin@qinglan.example',50,1,2,'',0,'',1679965200,'127.0.0.1',1714438800,'127.0.0.1',-1),
(2,'个人','linxiao','','林晓','女',10,0,0,200,'linxiao@qinglan.example',100,0,2,'',0,'',1679965200,'127.0.0.1',1714438800,'127.0.0.1',-1),
(3,'个人','zhouyuan','','周远','男',10,0,0,300,'zhouyuan@qinglan.example',150,0,2,'',0,'',1679965200,'127.0.0.1',1714438800,'127.0.0.1',-1);

DROP TABLE IF EXISTS `dede_member_company`;
CREATE TABLE `dede_member_company` (
  `mid` mediumint(8) NOT NULL AUTO_INCREMENT,
  `company` varchar(36) NOT NULL DEFAULT '',
  `product` varchar(50) NOT NULL DEFAULT '',
  `place` smallint(5) unsigned NOT NULL DEFAULT 0,
  `vocation` smallint(5) unsigned NOT NULL DEFAULT 0,
  `cosize` smallint(5) unsigned NOT NULL DEFAULT 0,
  `tel` varchar(30) NOT NULL DEFAULT '',
  `fax` varchar(30) NOT NULL DEFAULT '',
  `linkman` varchar(20) NOT NULL DEFAULT '',
  `address` varchar(50) NOT NULL DEFAULT '',
  `mobile` varchar(30) NOT NULL DEFAULT '',
  `email` varchar(50) NOT NULL DEFAULT '',
  `url` varchar(50) NOT NULL DEFAULT '',
  `uptime` int(10) unsigned NOT NULL DEFAULT 0,
  `checked` tinyint(1) unsigned NOT NULL DEFAULT 0,
  `introduce` text DEFAULT NULL,
  `comface` varchar(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`mid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_feed`;
CREATE TABLE `dede_member_feed` (
  `fid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `mid` smallint(8) unsigned NOT NULL DEFAULT 0,
  `userid` char(20) NOT NULL DEFAULT '',
  `uname` char(36) NOT NULL DEFAULT '',
  `type` char(20) NOT NULL DEFAULT '0',
  `aid` mediumint(8) NOT NULL DEFAULT 0,
  `dtime` int(10) unsigned NOT NULL DEFAULT 0,
  `title` char(253) NOT NULL,
  `note` char(200) NOT NULL DEFAULT '',
  `ischeck` smallint(6) NOT NULL,
  PRIMARY KEY (`fid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_flink`;
CREATE TABLE `dede_member_flink` (
  `aid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `title` varchar(30) NOT NULL DEFAULT '',
  `url` varchar(100) NOT NULL DEFAULT '',
  PRIMARY KEY (`aid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_friends`;
CREATE TABLE `dede_member_friends` (
  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `fid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `floginid` char(20) NOT NULL DEFAULT '',
  `funame` char(36) NOT NULL DEFAULT '',
  `mid` mediumint(8) NOT NULL DEFAULT 0,
  `addtime` int(10) unsigned NOT NULL DEFAULT 0,
  `ftype` tinyint(4) NOT NULL DEFAULT 0,
  `groupid` int(8) NOT NULL DEFAULT 1,
  `description` varchar(200) DEFAULT NULL,
  PRIMARY KEY (`id`),
  KEY `fid` (`fid`,`mid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_group`;
CREATE TABLE `dede_member_group` (
  `id` int(10) NOT NULL AUTO_INCREMENT,
  `groupname` varchar(50) NOT NULL,
  `mid` int(8) NOT NULL,
  PRIMARY KEY (`id`),
  KEY `id` (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_guestbook`;
CREATE TABLE `dede_member_guestbook` (
  `aid` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `gid` varchar(20) NOT NULL DEFAULT '0',
  `title` varchar(60) NOT NULL DEFAULT '',
  `uname` varchar(50) NOT NULL DEFAULT '',
  `email` varchar(50) NOT NULL DEFAULT '',
  `qq` varchar(50) NOT NULL DEFAULT '',
  `tel` varchar(50) NOT NULL DEFAULT '',
  `ip` varchar(20) NOT NULL DEFAULT '',
  `dtime` int(10) unsigned NOT NULL DEFAULT 0,
  `msg` text DEFAULT NULL,
  PRIMARY KEY (`aid`),
  KEY `mid` (`mid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_model`;
CREATE TABLE `dede_member_model` (
  `id` int(10) NOT NULL AUTO_INCREMENT,
  `name` varchar(20) NOT NULL,
  `table` varchar(30) NOT NULL,
  `description` varchar(50) NOT NULL,
  `state` int(2) NOT NULL DEFAULT 0,
  `issystem` int(2) NOT NULL DEFAULT 0,
  `info` text NOT NULL,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_msg`;
CREATE TABLE `dede_member_msg` (
  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `userid` char(20) NOT NULL DEFAULT '',
  `ip` char(15) NOT NULL DEFAULT '',
  `ischeck` smallint(6) NOT NULL DEFAULT 0,
  `dtime` int(10) unsigned NOT NULL DEFAULT 0,
  `msg` text DEFAULT NULL,
  PRIMARY KEY (`id`),
  KEY `id` (`ischeck`,`mid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_operation`;
CREATE TABLE `dede_member_operation` (
  `aid` int(11) NOT NULL AUTO_INCREMENT,
  `buyid` varchar(80) NOT NULL DEFAULT '',
  `pname` varchar(50) NOT NULL DEFAULT '',
  `product` varchar(10) NOT NULL DEFAULT '',
  `money` int(11) NOT NULL DEFAULT 0,
  `mtime` int(11) NOT NULL DEFAULT 0,
  `pid` int(11) NOT NULL DEFAULT 0,
  `mid` int(11) NOT NULL DEFAULT 0,
  `sta` int(11) NOT NULL DEFAULT 0,
  `oldinfo` varchar(200) NOT NULL DEFAULT '',
  PRIMARY KEY (`aid`),
  KEY `buyid` (`buyid`),
  KEY `pid` (`pid`,`mid`,`sta`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_person`;
CREATE TABLE `dede_member_person` (
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `onlynet` tinyint(1) unsigned NOT NULL DEFAULT 1,
  `sex` enum('男','女','保密') NOT NULL DEFAULT '男',
  `uname` char(30) NOT NULL DEFAULT '',
  `qq` char(12) NOT NULL DEFAULT '',
  `msn` char(50) NOT NULL DEFAULT '',
  `tel` varchar(15) NOT NULL DEFAULT '',
  `mobile` varchar(15) NOT NULL DEFAULT '',
  `place` smallint(5) unsigned NOT NULL DEFAULT 0,
  `oldplace` smallint(5) unsigned NOT NULL DEFAULT 0,
  `birthday` date NOT NULL DEFAULT '1980-01-01',
  `star` smallint(6) unsigned NOT NULL DEFAULT 1,
  `income` smallint(6) NOT NULL DEFAULT 0,
  `education` smallint(6) NOT NULL DEFAULT 0,
  `height` smallint(5) unsigned NOT NULL DEFAULT 160,
  `bodytype` smallint(6) NOT NULL DEFAULT 0,
  `blood` smallint(6) NOT NULL DEFAULT 0,
  `vocation` smallint(6) NOT NULL DEFAULT 0,
  `smoke` smallint(6) NOT NULL DEFAULT 0,
  `marital` smallint(6) NOT NULL DEFAULT 0,
  `house` smallint(6) NOT NULL DEFAULT 0,
  `drink` smallint(6) NOT NULL DEFAULT 0,
  `datingtype` smallint(6) NOT NULL DEFAULT 0,
  `language` set('普通话','上海话','广东话','英语','日语','韩语','法语','意大利语','德语','西班牙语','俄语','阿拉伯语') DEFAULT NULL,
  `nature` set('性格外向','性格内向','活泼开朗','豪放不羁','患得患失','冲动','幽默','稳重','轻浮','沉默寡言','多愁善感','时喜时悲','附庸风雅','能说会道','坚强','脆弱','幼稚','成熟','快言快语','损人利己','狡猾善变','交际广泛','优柔寡断','自私','真诚','独立','依赖','难以琢磨','悲观消极','郁郁寡欢','胆小怕事','乐观向上','任性','自负','自卑','拜金','温柔体贴','小心翼翼','暴力倾向','逆来顺受','不拘小节','暴躁','倔强','豪爽','害羞','婆婆妈妈','敢做敢当','助人为乐','耿直','虚伪','孤僻','老实','守旧','敏感','迟钝','婆婆妈妈','武断','果断','刻薄') DEFAULT NULL,
  `lovemsg` varchar(100) NOT NULL DEFAULT '',
  `address` varchar(50) NOT NULL DEFAULT '',
  `uptime` int(10) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`mid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_pms`;
CREATE TABLE `dede_member_pms` (
  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `floginid` varchar(20) NOT NULL DEFAULT '',
  `fromid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `toid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `tologinid` char(20) NOT NULL DEFAULT '',
  `folder` enum('inbox','outbox') DEFAULT 'inbox',
  `subject` varchar(60) NOT NULL DEFAULT '',
  `sendtime` int(10) unsigned NOT NULL DEFAULT 0,
  `writetime` int(10) unsigned NOT NULL DEFAULT 0,
  `hasview` tinyint(1) unsigned NOT NULL DEFAULT 0,
  `isadmin` tinyint(1) NOT NULL DEFAULT 0,
  `message` text DEFAULT NULL,
  PRIMARY KEY (`id`),
  KEY `sendtime` (`sendtime`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_snsmsg`;
CREATE TABLE `dede_member_snsmsg` (
  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `userid` varchar(20) NOT NULL,
  `sendtime` int(10) unsigned NOT NULL DEFAULT 0,
  `msg` varchar(250) NOT NULL,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_space`;
CREATE TABLE `dede_member_space` (
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `pagesize` smallint(5) unsigned NOT NULL DEFAULT 10,
  `matt` smallint(6) NOT NULL DEFAULT 0,
  `spacename` varchar(50) NOT NULL DEFAULT '',
  `spacelogo` varchar(50) NOT NULL DEFAULT '',
  `spacestyle` varchar(20) NOT NULL DEFAULT '',
  `sign` varchar(100) NOT NULL DEFAULT '没签名',
  `spacenews` text DEFAULT NULL,
  PRIMARY KEY (`mid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_member_space` VALUES
(1,10,0,'青岚编辑部的空间','','blue','做好每一个页面。',''),
(2,10,0,'林晓的空间','','blue','做好每一个页面。',''),
(3,10,0,'周远的空间','','blue','做好每一个页面。','');

DROP TABLE IF EXISTS `dede_member_stow`;
CREATE TABLE `dede_member_stow` (
  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `aid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `title` char(60) NOT NULL DEFAULT '',
  `addtime` int(10) unsigned NOT NULL DEFAULT 0,
  `type` varchar(10) DEFAULT NULL,
  PRIMARY KEY (`id`),
  KEY `uid` (`mid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_stowtype`;
CREATE TABLE `dede_member_stowtype` (
  `stowname` varchar(30) NOT NULL,
  `indexname` varchar(30) NOT NULL,
  `indexurl` varchar(50) NOT NULL,
  PRIMARY KEY (`stowname`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_tj`;
CREATE TABLE `dede_member_tj` (
  `mid` mediumint(8) NOT NULL AUTO_INCREMENT,
  `article` smallint(5) unsigned NOT NULL DEFAULT 0,
  `album` smallint(5) unsigned NOT NULL DEFAULT 0,
  `archives` smallint(5) unsigned NOT NULL DEFAULT 0,
  `homecount` int(10) unsigned NOT NULL DEFAULT 0,
  `pagecount` int(10) unsigned NOT NULL DEFAULT 0,
  `feedback` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `friend` smallint(5) unsigned NOT NULL DEFAULT 0,
  `stow` smallint(5) unsigned NOT NULL DEFAULT 0,
  `soft` int(10) NOT NULL DEFAULT 0,
  `info` int(10) NOT NULL DEFAULT 0,
  `shop` int(10) NOT NULL DEFAULT 0,
  PRIMARY KEY (`mid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_type`;
CREATE TABLE `dede_member_type` (
  `aid` int(11) NOT NULL AUTO_INCREMENT,
  `rank` int(11) NOT NULL DEFAULT 0,
  `pname` varchar(50) NOT NULL DEFAULT '',
  `money` int(11) NOT NULL DEFAULT 0,
  `exptime` int(11) NOT NULL DEFAULT 30,
  PRIMARY KEY (`aid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_member_vhistory`;
CREATE TABLE `dede_member_vhistory` (
  `id` int(10) NOT NULL AUTO_INCREMENT,
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `loginid` char(20) NOT NULL DEFAULT '',
  `vid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `vloginid` char(20) NOT NULL DEFAULT '',
  `count` smallint(5) unsigned NOT NULL DEFAULT 0,
  `vip` char(15) NOT NULL DEFAULT '',
  `vtime` int(10) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `mid` (`mid`,`vid`),
  KEY `vtime` (`vtime`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_moneycard_record`;
CREATE TABLE `dede_moneycard_record` (
  `aid` int(11) NOT NULL AUTO_INCREMENT,
  `ctid` int(11) NOT NULL DEFAULT 0,
  `cardid` varchar(50) NOT NULL DEFAULT '',
  `uid` int(11) NOT NULL DEFAULT 0,
  `isexp` smallint(6) NOT NULL DEFAULT 0,
  `mtime` int(11) NOT NULL DEFAULT 0,
  `utime` int(11) NOT NULL DEFAULT 0,
  `money` int(11) NOT NULL DEFAULT 0,
  `num` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`aid`),
  KEY `cardid` (`cardid`),
  KEY `ctid` (`ctid`),
  KEY `uid` (`uid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_moneycard_type`;
CREATE TABLE `dede_moneycard_type` (
  `tid` int(11) NOT NULL AUTO_INCREMENT,
  `num` int(11) NOT NULL DEFAULT 500,
  `money` int(11) NOT NULL DEFAULT 50,
  `pname` varchar(50) NOT NULL DEFAULT '',
  PRIMARY KEY (`tid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_mtypes`;
CREATE TABLE `dede_mtypes` (
  `mtypeid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `mtypename` char(40) NOT NULL,
  `channelid` smallint(6) NOT NULL DEFAULT 1,
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`mtypeid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_multiserv_config`;
CREATE TABLE `dede_multiserv_config` (
  `remoteuploads` smallint(6) NOT NULL DEFAULT 0,
  `remoteupUrl` text NOT NULL,
  `rminfo` text DEFAULT NULL,
  `servinfo` mediumtext DEFAULT NULL,
  PRIMARY KEY (`remoteuploads`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_myad`;
CREATE TABLE `dede_myad` (
  `aid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `clsid` smallint(5) NOT NULL DEFAULT 0,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `tagname` varchar(30) NOT NULL DEFAULT '',
  `adname` varchar(60) NOT NULL DEFAULT '',
  `timeset` smallint(6) NOT NULL DEFAULT 0,
  `starttime` int(10) unsigned NOT NULL DEFAULT 0,
  `endtime` int(10) unsigned NOT NULL DEFAULT 0,
  `normbody` text DEFAULT NULL,
  `expbody` text DEFAULT NULL,
  PRIMARY KEY (`aid`),
  KEY `tagname` (`tagname`,`typeid`,`timeset`,`endtime`,`starttime`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_myad` VALUES
(1,1,0,'top_banner','顶部横幅',0,1711933200,1746061200,'<a href="/a/works/"><img src="/uploads/allimg/sample/banner.svg" alt="作品案例" /></a>','<p>广告已过期</p>'),
(2,1,0,'spring_sale','春季活动',1,1706749200,1711933200,'<p>春季模板八折</p>','<p>春季活动已结束</p>');

DROP TABLE IF EXISTS `dede_myadtype`;
CREATE TABLE `dede_myadtype` (
  `id` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `typename` varchar(50) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_myadtype` VALUES
(1,'横幅');

DROP TABLE IF EXISTS `dede_mytag`;
CREATE TABLE `dede_mytag` (
  `aid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `tagname` varchar(30) NOT NULL DEFAULT '',
  `timeset` smallint(6) NOT NULL DEFAULT 0,
  `starttime` int(10) unsigned NOT NULL DEFAULT 0,
  `endtime` int(10) unsigned NOT NULL DEFAULT 0,
  `normbody` text DEFAULT NULL,
  `expbody` text DEFAULT NULL,
  PRIMARY KEY (`aid`),
  KEY `tagname` (`tagname`,`typeid`,`timeset`,`endtime`,`starttime`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_mytag` VALUES
(1,0,'contact',0,0,0,'<p class="contact">电话：000-0000 0000　邮箱：hello@qinglan.example</p>','');

DROP TABLE IF EXISTS `dede_payment`;
CREATE TABLE `dede_payment` (
  `id` tinyint(3) unsigned NOT NULL AUTO_INCREMENT,
  `code` varchar(20) NOT NULL DEFAULT '',
  `name` varchar(120) NOT NULL DEFAULT '',
  `fee` varchar(10) NOT NULL DEFAULT '0',
  `description` text NOT NULL,
  `rank` tinyint(3) unsigned NOT NULL DEFAULT 0,
  `config` text NOT NULL,
  `enabled` tinyint(1) unsigned NOT NULL DEFAULT 0,
  `cod` tinyint(1) unsigned NOT NULL DEFAULT 0,
  `online` tinyint(1) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  UNIQUE KEY `code` (`code`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_plus`;
CREATE TABLE `dede_plus` (
  `aid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `plusname` varchar(30) NOT NULL DEFAULT '',
  `menustring` varchar(200) NOT NULL DEFAULT '',
  `mainurl` varchar(50) NOT NULL DEFAULT '',
  `writer` varchar(30) NOT NULL DEFAULT '',
  `isshow` smallint(6) NOT NULL DEFAULT 1,
  `filelist` text DEFAULT NULL,
  PRIMARY KEY (`aid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_plus_seoinfo`;
CREATE TABLE `dede_plus_seoinfo` (
  `id` int(11) NOT NULL AUTO_INCREMENT,
  `create_time` int(11) DEFAULT NULL,
  `alexa_num` varchar(50) DEFAULT NULL,
  `alexa_area_num` varchar(50) DEFAULT NULL,
  `baidu_count` varchar(50) DEFAULT NULL,
  `sogou_count` varchar(50) DEFAULT NULL,
  `haosou360_count` varchar(50) DEFAULT NULL,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_purview`;
CREATE TABLE `dede_purview` (
  `mid` mediumint(8) DEFAULT 0,
  `typeid` smallint(5) DEFAULT 0,
  `rank` smallint(6) DEFAULT NULL,
  `pkey` varchar(30) NOT NULL,
  `pvalue` text NOT NULL,
  KEY `pkey` (`pkey`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_pwd_tmp`;
CREATE TABLE `dede_pwd_tmp` (
  `mid` mediumint(8) NOT NULL,
  `membername` char(16) NOT NULL DEFAULT '',
  `pwd` char(32) NOT NULL DEFAULT '',
  `mailtime` int(10) NOT NULL DEFAULT 0,
  PRIMARY KEY (`mid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_ratings`;
CREATE TABLE `dede_ratings` (
  `id` varchar(11) NOT NULL,
  `total_votes` int(11) NOT NULL DEFAULT 0,
  `total_value` int(11) NOT NULL DEFAULT 0,
  `used_ips` longtext DEFAULT NULL,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_scores`;
CREATE TABLE `dede_scores` (
  `id` int(11) unsigned NOT NULL AUTO_INCREMENT,
  `titles` char(15) NOT NULL,
  `icon` smallint(6) unsigned DEFAULT 0,
  `integral` int(10) NOT NULL DEFAULT 0,
  `isdefault` tinyint(1) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `integral` (`integral`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_search_cache`;
CREATE TABLE `dede_search_cache` (
  `hash` char(32) NOT NULL,
  `lasttime` int(10) unsigned NOT NULL DEFAULT 0,
  `rsnum` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `ids` mediumtext DEFAULT NULL,
  PRIMARY KEY (`hash`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_search_keywords`;
CREATE TABLE `dede_search_keywords` (
  `aid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `keyword` char(30) NOT NULL DEFAULT '',
  `spwords` char(50) NOT NULL DEFAULT '',
  `count` mediumint(8) unsigned NOT NULL DEFAULT 1,
  `result` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `lasttime` int(10) unsigned NOT NULL DEFAULT 0,
  `channelid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`aid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_search_keywords` VALUES
(1,'模板','模板',120,40,1714438800,0,0),
(2,'网站设计','网站设计',96,32,1714352400,0,0),
(3,'DedeCMS','DedeCMS',80,26,1714266000,0,0),
(4,'作品','作品',45,15,1714179600,0,0),
(5,'下载','下载',30,10,1714093200,0,0),
(6,'教程','教程',28,9,1714006800,0,0);

DROP TABLE IF EXISTS `dede_sgpage`;
CREATE TABLE `dede_sgpage` (
  `aid` smallint(5) unsigned NOT NULL AUTO_INCREMENT,
  `title` varchar(60) NOT NULL DEFAULT '',
  `ismake` smallint(6) NOT NULL DEFAULT 1,
  `filename` varchar(60) NOT NULL DEFAULT '',
  `keywords` varchar(30) NOT NULL DEFAULT '',
  `template` varchar(30) NOT NULL DEFAULT '',
  `likeid` varchar(20) NOT NULL DEFAULT '',
  `description` varchar(250) NOT NULL DEFAULT '',
  `uptime` int(10) unsigned NOT NULL DEFAULT 0,
  `body` mediumtext DEFAULT NULL,
  PRIMARY KEY (`aid`),
  KEY `ismake` (`ismake`,`uptime`),
  KEY `likeid` (`likeid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_shops_delivery`;
CREATE TABLE `dede_shops_delivery` (
  `pid` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `dname` char(80) NOT NULL,
  `price` float(13,2) NOT NULL DEFAULT 0.00,
  `des` char(255) DEFAULT NULL,
  `orders` int(10) NOT NULL DEFAULT 0,
  PRIMARY KEY (`pid`),
  KEY `orders` (`orders`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_shops_orders`;
CREATE TABLE `dede_shops_orders` (
  `oid` varchar(80) NOT NULL,
  `userid` int(10) NOT NULL,
  `pid` int(10) NOT NULL DEFAULT 0,
  `paytype` tinyint(2) NOT NULL DEFAULT 1,
  `cartcount` int(10) NOT NULL DEFAULT 0,
  `dprice` float(13,2) NOT NULL DEFAULT 0.00,
  `price` float(13,2) NOT NULL DEFAULT 0.00,
  `priceCount` float(13,2) NOT NULL,
  `state` tinyint(1) NOT NULL DEFAULT 0,
  `ip` char(15) NOT NULL DEFAULT '',
  `stime` int(10) NOT NULL DEFAULT 0,
  KEY `oid` (`oid`),
  KEY `stime` (`stime`),
  KEY `userid` (`userid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_shops_products`;
CREATE TABLE `dede_shops_products` (
  `aid` mediumint(8) NOT NULL DEFAULT 0,
  `oid` varchar(80) NOT NULL DEFAULT '',
  `userid` int(10) NOT NULL,
  `title` varchar(80) NOT NULL DEFAULT '',
  `price` float(13,2) NOT NULL DEFAULT 0.00,
  `buynum` int(10) NOT NULL DEFAULT 9,
  KEY `oid` (`oid`),
  KEY `userid` (`userid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_shops_userinfo`;
CREATE TABLE `dede_shops_userinfo` (
  `userid` int(10) NOT NULL,
  `oid` varchar(80) NOT NULL DEFAULT '',
  `consignee` char(15) NOT NULL DEFAULT '',
  `address` varchar(255) NOT NULL DEFAULT '',
  `zip` int(10) NOT NULL DEFAULT 0,
  `tel` varchar(255) NOT NULL DEFAULT '',
  `email` varchar(255) NOT NULL DEFAULT '',
  `des` varchar(255) NOT NULL DEFAULT '',
  KEY `oid` (`oid`),
  KEY `userid` (`userid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_softconfig`;
CREATE TABLE `dede_softconfig` (
  `downtype` smallint(6) NOT NULL DEFAULT 0,
  `ismoresite` smallint(6) NOT NULL DEFAULT 0,
  `gotojump` smallint(6) NOT NULL DEFAULT 0,
  `islocal` smallint(5) unsigned NOT NULL DEFAULT 1,
  `sites` text DEFAULT NULL,
  `downmsg` text DEFAULT NULL,
  `moresitedo` smallint(5) unsigned NOT NULL DEFAULT 1,
  `dfrank` smallint(5) unsigned NOT NULL DEFAULT 0,
  `dfywboy` smallint(5) unsigned NOT NULL DEFAULT 0,
  `argrange` smallint(5) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`downtype`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_softconfig` VALUES
(1,0,0,1,'','',1,0,0,0);

DROP TABLE IF EXISTS `dede_sphinx`;
CREATE TABLE `dede_sphinx` (
  `countid` int(11) unsigned NOT NULL,
  `maxaid` int(11) unsigned NOT NULL,
  PRIMARY KEY (`countid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_stepselect`;
CREATE TABLE `dede_stepselect` (
  `id` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `itemname` char(30) DEFAULT NULL,
  `egroup` char(20) DEFAULT NULL,
  `issign` tinyint(1) unsigned DEFAULT 0,
  `issystem` tinyint(1) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_sys_enum`;
CREATE TABLE `dede_sys_enum` (
  `id` smallint(5) unsigned NOT NULL AUTO_INCREMENT,
  `ename` char(30) NOT NULL DEFAULT '',
  `evalue` char(20) NOT NULL DEFAULT '0',
  `egroup` char(20) NOT NULL DEFAULT '',
  `disorder` smallint(5) unsigned NOT NULL DEFAULT 0,
  `issign` tinyint(1) unsigned NOT NULL DEFAULT 1,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_sys_module`;
CREATE TABLE `dede_sys_module` (
  `id` int(11) NOT NULL AUTO_INCREMENT,
  `hashcode` char(32) NOT NULL DEFAULT '',
  `modname` varchar(30) NOT NULL DEFAULT '',
  `indexname` varchar(20) NOT NULL DEFAULT '',
  `indexurl` varchar(30) NOT NULL DEFAULT '',
  `ismember` tinyint(4) NOT NULL DEFAULT 1,
  `menustring` text DEFAULT NULL,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_sys_set`;
CREATE TABLE `dede_sys_set` (
  `id` smallint(5) unsigned NOT NULL AUTO_INCREMENT,
  `sname` char(20) NOT NULL DEFAULT '',
  `items` text DEFAULT NULL,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_sys_task`;
CREATE TABLE `dede_sys_task` (
  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `taskname` varchar(50) NOT NULL,
  `dourl` varchar(100) NOT NULL,
  `islock` tinyint(1) unsigned NOT NULL DEFAULT 0,
  `runtype` tinyint(1) unsigned NOT NULL DEFAULT 0,
  `runtime` varchar(10) DEFAULT '0000',
  `starttime` int(10) unsigned NOT NULL DEFAULT 0,
  `endtime` int(10) unsigned NOT NULL DEFAULT 0,
  `freq` tinyint(2) unsigned NOT NULL DEFAULT 0,
  `lastrun` int(10) unsigned NOT NULL DEFAULT 0,
  `description` varchar(250) NOT NULL,
  `parameter` text DEFAULT NULL,
  `settime` int(10) unsigned NOT NULL DEFAULT 0,
  `sta` enum('运行','成功','失败') DEFAULT NULL,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_sysconfig`;
CREATE TABLE `dede_sysconfig` (
  `aid` smallint(8) unsigned NOT NULL DEFAULT 0,
  `varname` varchar(20) NOT NULL DEFAULT '',
  `info` varchar(100) NOT NULL DEFAULT '',
  `groupid` smallint(6) NOT NULL DEFAULT 1,
  `type` varchar(10) NOT NULL DEFAULT 'string',
  `value` text DEFAULT NULL,
  PRIMARY KEY (`varname`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_sysconfig` VALUES
(0,'cfg_disable_funs','',7,'bstring','phpinfo,eval,exec,passthru,shell_exec,system,proc_open,popen,curl_exec,curl_multi_exec,parse_ini_file,show_source,file_put_contents'),
(0,'cfg_disable_tags','',7,'bstring','php'),
(1,'cfg_basehost','',1,'string','http://127.0.0.1:8457'),
(2,'cfg_cmspath','',2,'string',''),
(3,'cfg_cookie_encode','',2,'string','QinglanSampleSite20240501Cookie'),
(4,'cfg_indexurl','',1,'string','/'),
(5,'cfg_backup_dir','',2,'string','backupdata'),
(6,'cfg_indexname','',1,'string','主页'),
(7,'cfg_webname','',1,'string','青岚网络'),
(8,'cfg_adminemail','',2,'string','hello@qinglan.example'),
(9,'cfg_html_editor','',2,'string','ckeditor'),
(10,'cfg_arcdir','',1,'string','/a'),
(11,'cfg_medias_dir','',1,'string','/uploads'),
(12,'cfg_ddimg_width','',3,'number','240'),
(13,'cfg_ddimg_height','',3,'number','180'),
(14,'cfg_domain_cookie','',2,'string',''),
(15,'cfg_imgtype','',3,'string','jpg|gif|png'),
(16,'cfg_softtype','',3,'bstring','zip|gz|rar|iso|doc|xsl|ppt|wps'),
(17,'cfg_mediatype','',3,'bstring','swf|mpg|mp3|rm|rmvb|wmv|wma|wav|mid|mov'),
(18,'cfg_specnote','',2,'number','6'),
(19,'cfg_list_symbol','',2,'string',' > '),
(20,'cfg_notallowstr','',5,'bstring','违禁词甲|违禁词乙'),
(20,'cfg_replacestr','',5,'bstring','替换词甲|替换词乙'),
(21,'cfg_feedbackcheck','',5,'bool','N'),
(22,'cfg_keyword_replace','',2,'bool','Y'),
(23,'cfg_fck_xhtml','',1,'bool','N'),
(24,'cfg_df_style','',1,'string','default'),
(25,'cfg_multi_site','',2,'bool','N'),
(27,'cfg_dede_log','',2,'bool','N'),
(28,'cfg_powerby','',1,'bstring','Copyright &copy; 2024 青岚网络 示例站点'),
(29,'cfg_arcsptitle','',6,'bool','N'),
(30,'cfg_arcautosp','',6,'bool','N'),
(31,'cfg_arcautosp_size','',6,'number','5'),
(32,'cfg_auot_description','',7,'number','240'),
(33,'cfg_ftp_host','',2,'string',''),
(34,'cfg_ftp_port','',2,'number','21'),
(35,'cfg_ftp_user','',2,'string',''),
(36,'cfg_ftp_pwd','',2,'string',''),
(37,'cfg_ftp_root','',2,'string','/'),
(38,'cfg_ftp_mkdir','',2,'bool','N'),
(39,'cfg_feedback_ck','',5,'bool','Y'),
(40,'cfg_list_son','',6,'bool','Y'),
(41,'cfg_mb_open','',4,'bool','N'),
(42,'cfg_mb_album','',4,'bool','Y'),
(43,'cfg_mb_upload','',4,'bool','Y'),
(44,'cfg_mb_upload_size','',4,'number','1024'),
(45,'cfg_mb_sendall','',4,'bool','Y'),
(46,'cfg_mb_rmdown','',4,'bool','Y'),
(47,'cfg_cli_time','',2,'number','8'),
(48,'cfg_mb_addontype','',4,'bstring','swf|mpg|mp3|rm|rmvb|wmv|wma|wav|mid|mov|zip|rar|doc|xsl|ppt|wps'),
(49,'cfg_mb_max','',4,'number','500'),
(51,'cfg_keyword_like','',6,'bool','N'),
(52,'cfg_index_max','',6,'number','10000'),
(53,'cfg_index_cache','',6,'number','86400'),
(54,'cfg_tplcache','',6,'bool','N'),
(55,'cfg_tplcache_dir','',6,'string','/data/tplcache'),
(56,'cfg_makesign_cache','',6,'bool','N'),
(58,'cfg_rm_remote','',7,'bool','Y'),
(59,'cfg_arc_dellink','',7,'bool','N'),
(60,'cfg_arc_autopic','',7,'bool','Y'),
(61,'cfg_arc_autokeyword','',7,'bool','Y'),
(62,'cfg_title_maxlen','',7,'number','60'),
(63,'cfg_album_width','',3,'number','800'),
(64,'cfg_check_title','',7,'bool','Y'),
(65,'cfg_album_row','',3,'number','3'),
(66,'cfg_album_col','',3,'number','4'),
(67,'cfg_album_pagesize','',3,'number','12'),
(68,'cfg_album_style','',3,'number','2'),
(69,'cfg_album_ddwidth','',3,'number','200'),
(70,'cfg_mb_notallow','',4,'bstring','www,bbs,ftp,mail,user,users,admin,administrator'),
(71,'cfg_mb_idmin','',4,'number','3'),
(72,'cfg_mb_pwdmin','',4,'number','3'),
(72,'cfg_mb_pwdtype','',4,'string','32'),
(73,'cfg_md_idurl','',4,'bool','N'),
(74,'cfg_mb_rank','',4,'number','10'),
(76,'cfg_feedback_time','',5,'number','30'),
(77,'cfg_feedback_numip','',5,'number','30'),
(78,'cfg_md_mailtest','',4,'bool','N'),
(79,'cfg_mb_spacesta','',4,'number','-10'),
(81,'cfg_vdcode_member','',5,'bool','Y'),
(83,'cfg_mb_cktitle','',5,'bool','Y'),
(84,'cfg_mb_editday','',5,'number','7'),
(88,'cfg_caicai_sub','',5,'number','2'),
(89,'cfg_caicai_add','',5,'number','2'),
(90,'cfg_feedback_add','',5,'number','5'),
(91,'cfg_feedback_sub','',5,'number','5'),
(92,'cfg_search_max','',6,'number','50000'),
(93,'cfg_search_maxrc','',6,'number','300'),
(94,'cfg_search_time','',6,'number','3'),
(95,'cfg_baidunews_limit','',8,'string','100'),
(96,'cfg_updateperi','',8,'string','15'),
(221,'cfg_sendmail_bysmtp','',2,'bool','Y'),
(222,'cfg_smtp_server','',2,'string','smtp.qq.com'),
(223,'cfg_smtp_port','',2,'string','25'),
(224,'cfg_smtp_usermail','',2,'string','desdev@vip.qq.com'),
(225,'cfg_smtp_user','',2,'string','desdev'),
(226,'cfg_smtp_password','',2,'string','desdev'),
(227,'cfg_online_type','',2,'string','nps'),
(706,'cfg_upload_switch','',2,'bool','Y'),
(707,'cfg_allsearch_limit','',2,'string','1'),
(708,'cfg_rewrite','',2,'bool','N'),
(709,'cfg_delete','',2,'bool','Y'),
(710,'cfg_keywords','',1,'string','网站设计,模板制作,青岚网络'),
(711,'cfg_description','',1,'bstring','青岚网络是一家小型网站设计工作室，这里是它的示例站点：新闻、作品、教程和下载。'),
(712,'cfg_beian','',1,'string','示ICP备00000000号'),
(713,'cfg_need_typeid2','',6,'bool','Y'),
(716,'cfg_cache_type','',6,'string','id'),
(717,'cfg_max_face','',3,'number','50'),
(718,'cfg_typedir_df','',2,'bool','Y'),
(719,'cfg_makeindex','',6,'bool','N'),
(719,'cfg_make_andcat','',6,'bool','N'),
(720,'cfg_make_prenext','',6,'bool','Y'),
(721,'cfg_feedback_forbid','',5,'bool','N'),
(722,'cfg_jump_once','',7,'bool','Y'),
(723,'cfg_task_pwd','',7,'string',''),
(724,'cfg_addon_domainbind','',7,'bool','N'),
(725,'cfg_addon_domain','',7,'string',''),
(726,'cfg_df_dutyadmin','',7,'string','admin'),
(727,'cfg_mb_allowncarc','',4,'bool','Y'),
(728,'cfg_mb_allowreg','',4,'bool','Y'),
(729,'cfg_mb_adminlock','',4,'bool','N'),
(729,'cfg_sendarc_scores','',5,'number','10'),
(730,'cfg_sendfb_scores','',5,'number','3'),
(730,'cfg_mb_spaceallarc','',4,'number','0'),
(731,'cfg_face_adds','',5,'number','10'),
(732,'cfg_moreinfo_adds','',5,'number','20'),
(733,'cfg_money_scores','',5,'number','50'),
(734,'cfg_mb_wnameone','',4,'bool','N'),
(735,'cfg_arc_dirname','',7,'bool','Y'),
(736,'cfg_puccache_time','',6,'number','36000'),
(737,'cfg_arc_click','',7,'number','-1'),
(738,'cfg_addon_savetype','',3,'string','ymd'),
(739,'cfg_qk_uploadlit','',3,'bool','Y'),
(740,'cfg_login_adds','',5,'number','2'),
(741,'cfg_userad_adds','',5,'number','10'),
(742,'cfg_ddimg_full','',3,'bool','N'),
(743,'cfg_ddimg_bgcolor','',3,'number','0'),
(744,'cfg_replace_num','',7,'number','2'),
(745,'cfg_uplitpic_cut','',3,'bool','Y'),
(746,'cfg_album_mark','',3,'bool','N'),
(747,'cfg_mb_feedcheck','',4,'bool','N'),
(748,'cfg_mb_msgischeck','',4,'bool','N'),
(749,'cfg_mb_reginfo','',4,'bool','Y'),
(750,'cfg_remote_site','',2,'bool','N'),
(751,'cfg_title_site','',2,'bool','N'),
(752,'cfg_mysql_type','',2,'string','mysql'),
(753,'cfg_sphinx_article','',7,'bool','N'),
(754,'cfg_sphinx_host','',7,'string','localhost'),
(755,'cfg_sphinx_port','',7,'number','9312'),
(756,'cfg_memcache_enable','',6,'bool','N'),
(757,'cfg_memcache_mc_defa','',6,'string','memcache://127.0.0.1:11211/default127'),
(758,'cfg_memcache_mc_oth','',6,'string',''),
(759,'cfg_cross_sectypeid','',7,'bool','N'),
(760,'cfg_digg_update','',6,'number','0'),
(761,'cfg_feedback_guest','',5,'bool','N'),
(762,'cfg_timeout_exit','',2,'number','1800'),
(763,'cfg_archives_log','',2,'bool','N');

DROP TABLE IF EXISTS `dede_tagindex`;
CREATE TABLE `dede_tagindex` (
  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `tag` char(12) NOT NULL DEFAULT '',
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `count` int(10) unsigned NOT NULL DEFAULT 0,
  `total` int(10) unsigned NOT NULL DEFAULT 0,
  `weekcc` int(10) unsigned NOT NULL DEFAULT 0,
  `monthcc` int(10) unsigned NOT NULL DEFAULT 0,
  `weekup` int(10) unsigned NOT NULL DEFAULT 0,
  `monthup` int(10) unsigned NOT NULL DEFAULT 0,
  `addtime` int(10) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_tagindex` VALUES
(1,'网站设计',8,105,15,15,30,1714525200,1714525200,1714438800),
(2,'模板',2,119,17,17,34,1714525200,1714525200,1714352400),
(3,'DedeCMS',8,63,9,9,18,1714525200,1714525200,1714266000),
(4,'前端',2,49,7,7,14,1714525200,1714525200,1714179600),
(5,'移动端',8,77,11,11,22,1714525200,1714525200,1714093200),
(6,'排版',8,49,7,7,14,1714525200,1714525200,1714006800),
(7,'品牌',3,49,7,7,14,1714525200,1714525200,1713920400),
(8,'教程',8,105,15,15,30,1714525200,1714525200,1713834000);

DROP TABLE IF EXISTS `dede_taglist`;
CREATE TABLE `dede_taglist` (
  `tid` int(10) unsigned NOT NULL DEFAULT 0,
  `aid` int(10) unsigned NOT NULL DEFAULT 0,
  `arcrank` smallint(6) NOT NULL DEFAULT 0,
  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,
  `tag` varchar(12) NOT NULL DEFAULT '',
  PRIMARY KEY (`tid`,`aid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_taglist` VALUES
(1,2,0,8,'网站设计'),
(1,5,0,8,'网站设计'),
(1,9,0,2,'网站设计'),
(1,12,0,3,'网站设计'),
(1,14,0,2,'网站设计'),
(1,17,0,3,'网站设计'),
(1,19,0,8,'网站设计'),
(1,30,0,2,'网站设计'),
(1,35,0,8,'网站设计'),
(1,37,0,3,'网站设计'),
(1,39,0,5,'网站设计'),
(1,40,0,5,'网站设计'),
(1,41,0,5,'网站设计'),
(1,42,0,6,'网站设计'),
(1,43,0,6,'网站设计'),
(2,4,0,2,'模板'),
(2,7,0,8,'模板'),
(2,9,0,2,'模板'),
(2,11,0,8,'模板'),
(2,12,0,3,'模板'),
(2,13,0,8,'模板'),
(2,14,0,2,'模板'),
(2,16,0,2,'模板'),
(2,17,0,3,'模板'),
(2,22,0,8,'模板'),
(2,24,0,8,'模板'),
(2,28,0,8,'模板'),
(2,32,0,3,'模板'),
(2,33,0,3,'模板'),
(2,44,0,7,'模板'),
(2,45,0,7,'模板'),
(2,46,0,7,'模板'),
(3,3,0,8,'DedeCMS'),
(3,18,0,8,'DedeCMS'),
(3,21,0,2,'DedeCMS'),
(3,23,0,8,'DedeCMS'),
(3,25,0,3,'DedeCMS'),
(3,28,0,8,'DedeCMS'),
(3,31,0,3,'DedeCMS'),
(3,36,0,2,'DedeCMS'),
(3,38,0,3,'DedeCMS'),
(4,16,0,2,'前端'),
(4,21,0,2,'前端'),
(4,22,0,8,'前端'),
(4,27,0,2,'前端'),
(4,29,0,2,'前端'),
(4,34,0,3,'前端'),
(4,36,0,2,'前端'),
(5,5,0,8,'移动端'),
(5,6,0,3,'移动端'),
(5,7,0,8,'移动端'),
(5,8,0,3,'移动端'),
(5,11,0,8,'移动端'),
(5,20,0,2,'移动端'),
(5,26,0,2,'移动端'),
(5,27,0,2,'移动端'),
(5,30,0,2,'移动端'),
(5,31,0,3,'移动端'),
(5,33,0,3,'移动端'),
(6,3,0,8,'排版'),
(6,4,0,2,'排版'),
(6,6,0,3,'排版'),
(6,10,0,8,'排版'),
(6,15,0,2,'排版'),
(6,23,0,8,'排版'),
(6,25,0,3,'排版'),
(7,1,0,3,'品牌'),
(7,18,0,8,'品牌'),
(7,19,0,8,'品牌'),
(7,20,0,2,'品牌'),
(7,26,0,2,'品牌'),
(7,34,0,3,'品牌'),
(7,37,0,3,'品牌'),
(8,2,0,8,'教程'),
(8,3,0,8,'教程'),
(8,5,0,8,'教程'),
(8,7,0,8,'教程'),
(8,10,0,8,'教程'),
(8,11,0,8,'教程'),
(8,13,0,8,'教程'),
(8,18,0,8,'教程'),
(8,19,0,8,'教程'),
(8,22,0,8,'教程'),
(8,23,0,8,'教程'),
(8,24,0,8,'教程'),
(8,28,0,8,'教程'),
(8,35,0,8,'教程'),
(8,47,0,11,'教程');

DROP TABLE IF EXISTS `dede_uploads`;
CREATE TABLE `dede_uploads` (
  `aid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `arcid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `title` char(60) NOT NULL DEFAULT '',
  `url` char(80) NOT NULL DEFAULT '',
  `mediatype` smallint(6) NOT NULL DEFAULT 1,
  `width` char(10) NOT NULL DEFAULT '',
  `height` char(10) NOT NULL DEFAULT '',
  `playtime` char(10) NOT NULL DEFAULT '',
  `filesize` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `uptime` int(10) unsigned NOT NULL DEFAULT 0,
  `mid` mediumint(8) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`aid`),
  KEY `arcid` (`arcid`),
  KEY `memberid` (`mid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_verifies`;
CREATE TABLE `dede_verifies` (
  `nameid` char(32) NOT NULL DEFAULT '',
  `cthash` varchar(32) NOT NULL DEFAULT '',
  `method` enum('local','official') NOT NULL DEFAULT 'official',
  `filename` varchar(254) NOT NULL DEFAULT '',
  PRIMARY KEY (`nameid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

DROP TABLE IF EXISTS `dede_vote`;
CREATE TABLE `dede_vote` (
  `aid` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `votename` varchar(50) NOT NULL DEFAULT '',
  `starttime` int(10) unsigned NOT NULL DEFAULT 0,
  `endtime` int(10) unsigned NOT NULL DEFAULT 0,
  `totalcount` mediumint(8) unsigned NOT NULL DEFAULT 0,
  `ismore` tinyint(6) NOT NULL DEFAULT 0,
  `isallow` tinyint(6) NOT NULL DEFAULT 0,
  `view` tinyint(6) NOT NULL DEFAULT 0,
  `spec` int(20) unsigned NOT NULL DEFAULT 0,
  `isenable` tinyint(6) NOT NULL DEFAULT 0,
  `votenote` text DEFAULT NULL,
  PRIMARY KEY (`aid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;

INSERT INTO `dede_vote` VALUES
(1,'你是怎样知道青岚网络的？',1709341200,1740445200,53,0,0,0,0,0,'<v:note id="1" count="12">朋友介绍</v:note>\r\n<v:note id="2" count="30">搜索引擎</v:note>\r\n<v:note id="3" count="8">别的网站</v:note>\r\n<v:note id="4" count="3">其它</v:note>\r\n');

DROP TABLE IF EXISTS `dede_vote_member`;
CREATE TABLE `dede_vote_member` (
  `id` mediumint(8) unsigned NOT NULL AUTO_INCREMENT,
  `voteid` int(10) unsigned NOT NULL DEFAULT 0,
  `userid` varchar(50) NOT NULL DEFAULT '',
  `uptime` int(10) unsigned NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8;
