<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="markers" tilewidth="128" tileheight="64" tilecount="8" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="128" height="64" source="tiles/markers/dimian.png"/>
 </tile>
 <tile id="1">
  <image width="128" height="64" source="tiles/markers/diren.png"/>
 </tile>
 <tile id="2">
  <image width="128" height="64" source="tiles/markers/xiangzi.png"/>
 </tile>
 <tile id="3">
  <image width="128" height="64" source="tiles/markers/caiji.png"/>
 </tile>
 <tile id="4">
  <image width="128" height="64" source="tiles/markers/chuanshong.png"/>
 </tile>
 <tile id="5">
  <image width="128" height="64" source="tiles/markers/jieshou.png"/>
 </tile>
 <tile id="6">
  <image width="128" height="64" source="tiles/markers/jidi.png"/>
 </tile>
 <tile id="7">
  <image width="128" height="64" source="tiles/markers/renwu.png"/>
 </tile>
</tileset>
