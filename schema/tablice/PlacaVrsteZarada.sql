-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaVrsteZarada (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    NaloziVrstaOsobnogPrimanjaID uuid,
    ZasticenoOdOvrhe kwbit,
    KoeficijentVrsteZarada numeric(19,6),
    JMZaradaID uuid,
    VrstaDohotkaID uuid,
    ObracunDoprinosa kwbit,
    ObracunPoreza kwbit,
    UlaziUMirovinskiObrazac kwbit,
    UlaziUSatnicu kwbit,
    ObracunRadnogStaza kwbit,
    BrojMjeseciProsjeka integer,
    UlaziUProsjek kwbit,
    InitDatumaUMjesecuIsplate kwbit,
    RedovanRad kwbit,
    GodisnjiOdmor kwbit,
    Bolovanje kwbit,
    PrekovremeniRad kwbit,
    PravoNaNaknaduPlace kwbit,
    Volonter kwbit,
    PlacajuSeSamoDoprinosi kwbit,
    NemaIznosaZaIsplatu kwbit,
    NemaPravoNaUmanjenjeMIO1Osnovice kwbit,
    ZakonOMinimalnojPlaci kwbit,
    Naknada kwbit,
    Stimulacija kwbit,
    ObracunStimulacije kwbit,
    BrojcanaOznaka character varying(50),
    PriznatiIzdatakPostotak numeric(19,6),
    DodatniIzdatakPostotak numeric(19,6),
    KolonaZaObrazacIDD character varying(5),
    NePorezIzOpcina kwbit,
    StjecateljPrimitakaID uuid,
    Primitak_ObvezaDoprinosaID uuid,
    OznakaMjesecaUOSiguranjuID uuid,
    NeoporeziviPrimitakID uuid,
    NacinIsplateID uuid,
    IzaslaniRadnikDrzavaID uuid,
    NeodradjeniSatiRada kwbit,
    IzdatakUplaceniMIO kwbit,
    RazdobljeObracunaMjesec kwbit,
    RazdobljeObracunaGodina kwbit,
    AopObrazacIP1 character varying(10),
    Sifra character varying(50),
    OsnovRSOsiguranjaID uuid,
    NacinObracunaID uuid,
    KontoID uuid,
    StranaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_pkey PRIMARY KEY (id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_izaslaniradnikdrzavaid_fkey FOREIGN KEY (izaslaniradnikdrzavaid) REFERENCES drzave(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_jmzaradaid_fkey FOREIGN KEY (jmzaradaid) REFERENCES placajmzarada(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES kontniplan(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_nacinisplateid_fkey FOREIGN KEY (nacinisplateid) REFERENCES placanaciniisplate(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_nacinobracunaid_fkey FOREIGN KEY (nacinobracunaid) REFERENCES placanacinobracuna(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_nalozivrstaosobnogprimanjaid_fkey FOREIGN KEY (nalozivrstaosobnogprimanjaid) REFERENCES nalozivrsteosobnihprimanja(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_neoporeziviprimitakid_fkey FOREIGN KEY (neoporeziviprimitakid) REFERENCES placaneoporeziviprimici(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_osnovrsosiguranjaid_fkey FOREIGN KEY (osnovrsosiguranjaid) REFERENCES placaosnovrsosiguranja(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_oznakamjesecauosiguranjuid_fkey FOREIGN KEY (oznakamjesecauosiguranjuid) REFERENCES placaoznakemjesecauosiguranju(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_primitak_obvezadoprinosaid_fkey FOREIGN KEY (primitak_obvezadoprinosaid) REFERENCES placaprimici_obvezedoprinosa(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_stjecateljprimitakaid_fkey FOREIGN KEY (stjecateljprimitakaid) REFERENCES placastjecateljiprimitaka(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_stranaid_fkey FOREIGN KEY (stranaid) REFERENCES strane(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT placavrstezarada_vrstadohotkaid_fkey FOREIGN KEY (vrstadohotkaid) REFERENCES placavrstedohotka(id);
ALTER TABLE PlacaVrsteZarada ADD CONSTRAINT konacni_a6d2a966b13f CHECK ((NOT (ARRAY[koeficijentvrstezarada, priznatiizdatakpostotak, dodatniizdatakpostotak] && '{NaN,Infinity,-Infinity}'::numeric[])));
