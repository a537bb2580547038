// The ground quad: the alpha map stretched over the map, the ground textures repeated.
precision highp float;

attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec2 a_texCoord2;

varying vec2 v_weightCoord;
varying vec2 v_groundCoord;

void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_weightCoord = a_texCoord;
    v_groundCoord = a_texCoord2;
}
