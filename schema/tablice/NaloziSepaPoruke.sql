-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NaloziSepaPoruke (
    MsgId character varying(35) NOT NULL,
    Datoteka text NOT NULL,
    InsertUser text NOT NULL DEFAULT SESSION_USER,
    InsertTime timestamp without time zone NOT NULL DEFAULT LOCALTIMESTAMP
);
ALTER TABLE NaloziSepaPoruke ADD CONSTRAINT nalozisepaporuke_pkey PRIMARY KEY (msgid);
