-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PostavkeOpceERP (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    KW_ERP kwbit,
    DefDokumentKnjizenjaID_IRA uuid,
    DefKontoID_IRA uuid,
    DefKnjigaID_IRA uuid,
    DefDokumentKnjizenjaID_URA uuid,
    DefKontoID_URA uuid,
    DefKnjigaID_URA uuid,
    NeutvrdeniPoslovniPartnerID uuid,
    DefPutanjaZaUvoz citext,
    DefDokumentKnjizenjaID_DnevniPrometi uuid,
    DefKnjigaIRAID_DnevniPrometi uuid,
    DefKontoPrometaID_DnevniPrometi uuid,
    DefKontoGotovineID_DnevniPrometi uuid,
    DefKontoKarticeID_DnevniPrometi uuid,
    DefKontoPDV25ID_DnevniPrometi uuid,
    DefKontoPDV13ID_DnevniPrometi uuid,
    DefKontoPDV5ID_DnevniPrometi uuid,
    DefKontoSudjelovanjaID_DnevniPrometi uuid,
    DefKontoPrihodaID_DnevniPrometi uuid,
    DefKontoPovratneNaknadeID_DnevniPrometi uuid,
    DefKontoOstaloID_DnevniPrometi uuid
);
ALTER TABLE PostavkeOpceERP ADD CONSTRAINT postavkeopceerp_pkey PRIMARY KEY (id);
