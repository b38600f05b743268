\i dokumenti/funkcijeiducibrojprodaje.sql
